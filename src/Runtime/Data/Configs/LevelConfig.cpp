/*
 * Turns a folder name from the JSON into a fully loaded location. The folder is looked up under
 * assets/locations, and each file in it then fills its own part of the struct.
 */
#include "Runtime/Data/Configs/LevelConfig.h"

#include "Engine/Assets/Assets.h"

namespace fenceline {

void ReadJson(const JsonNode& node, MapCollections& location) {
    location.Folder = node.AsString();
    const std::filesystem::path folder = Assets::Folder() / "locations" / location.Folder;
    if (!std::filesystem::is_directory(folder))
        node.Fail("there is no folder " + folder.string());

    // This has to be `ReadFields`: `ReadJson` for a location is this very function, which expects
    // a folder name and not an object.
    ReadFields(JsonNode::Load(folder / "location.json"), location);
    ReadJson(JsonNode::Load(folder / "shop.json"), location.UpgradeItem);
    ReadJson(JsonNode::Load(folder / "quests.json"), location.Quest);
    ReadJson(JsonNode::Load(folder / "skills.json"), location.Skill);

    const JsonNode battle = JsonNode::Load(folder / "battle.json");
    ReadJson(battle, location.BattleField);
    // An empty wave list is treated like a missing one.
    Present(battle, "Waves", !location.BattleField.Waves.empty());
}

} // namespace fenceline
