#pragma once

#include "Engine/Scene/Template.h"
#include "Runtime/Data/Configs/BattleFieldConfig.h"
#include "Runtime/Data/Configs/QuestConfig.h"
#include "Runtime/Data/Configs/SkillSystemConfig.h"
#include "Runtime/Data/Configs/SurvivorSpawnerConfig.h"
#include "Runtime/Data/Configs/UpgradeItemConfig.h"

namespace fenceline {

class MapController;

/// One location. The described fields are its location.json; the others have files of their own beside it.
struct MapCollections {
    std::string Folder; ///< Under assets/locations.
    std::string LocationName = "Location";
    std::string LocationDescription;
    const Sprite* Preview = nullptr;
    Template<MapController> MapTemplate; ///< map.json
    int StartGameSum = 200;
    BattleFieldConfig BattleField; ///< battle.json
    UpgradeItemConfig UpgradeItem; ///< shop.json
    SurvivorSpawnerConfig SurvivorSpawner;
    QuestConfig Quest;       ///< quests.json
    SkillSystemConfig Skill; ///< skills.json

    void Check(const JsonNode& node) const { AtLeast(node, "StartGameSum", StartGameSum, 0); }
};
BOOST_DESCRIBE_STRUCT(MapCollections, (), (LocationName, LocationDescription, Preview, StartGameSum, SurvivorSpawner))

/// A location is referred to by the name of its folder.
void ReadJson(const JsonNode& node, MapCollections& location);

struct LevelConfig {
    std::vector<MapCollections> Maps; ///< By location index; never empty.

    int LocationCount() const { return static_cast<int>(Maps.size()); }
    const MapCollections& Location(int index) const { return Maps.at(static_cast<std::size_t>(index)); }

    void Check(const JsonNode& node) const { Present(node, "Maps", !Maps.empty()); }
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (), (Maps))

} // namespace fenceline
