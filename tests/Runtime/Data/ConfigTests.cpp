/*
 * Checks that a mistake in a configuration is reported with its place in the JSON, and that the
 * shipped configuration holds together. The first test feeds small snippets through a helper that
 * turns the thrown error into text, so path and wording are compared together. The second loads
 * the real configuration and looks for unlisted boosters and for IDs repeated within a location.
 */
#include "Engine/Assets/Assets.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Data/Configs/ZombieUnitConfig.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

// Parsing and reading share one try block, so a complaint from either comes back as text. "none"
// means no AssetError was thrown; an exception of another type passes through and fails the test.
template <class Config>
std::string ComplaintAbout(std::string_view json) {
    try {
        Read<Config>(JsonNode::Parse(json, "file"));
        return "none";
    } catch (const AssetError& error) {
        return error.what();
    }
}

TEST(ConfigTest, MistakesAreReportedWithTheirPlace) {
    EXPECT_EQ(ComplaintAbout<ZombieUnitConfig>(R"({"Hp": 0.5})"), "file: $.Hp: Hp must be at least 1");
    EXPECT_EQ(ComplaintAbout<ZombieUnitConfig>(R"({"LootDropChance": 2})"),
              "file: $.LootDropChance: LootDropChance must be from 0.01 to 1");
    EXPECT_EQ(ComplaintAbout<UpgradeItemConfig>(R"({"Upgrades": [{"ID": 1}]})"),
              "file: $.Upgrades[0]: Item is missing or empty");
    EXPECT_EQ(ComplaintAbout<UpgradeItemConfig>(R"({"Upgrades": [{"Item": {"BuyDog": {}}}]})"),
              "file: $.Upgrades[0].Item.BuyDog: unknown item class");
    EXPECT_EQ(ComplaintAbout<QuestConfig>(R"({"Quests": [{"Item": {"KillEnemyQuest": {"Product": "Gun"}}}]})"),
              "file: $.Quests[0].Item.KillEnemyQuest.Product: unknown key");
    EXPECT_THAT(ComplaintAbout<LevelConfig>(R"({"Maps": ["nowhere"]})"),
                testing::StartsWith("file: $.Maps[0]: there is no folder"));
}

TEST(ConfigTest, ShippedLocationsHaveDistinctIdsAndEveryBoosterIsListed) {
    const MainConfig config = LoadMainConfig();
    for (const LocalBoosterType type : EnumValues<LocalBoosterType>())
        EXPECT_TRUE(FindFirst(config.Boosters.LocalBoosters, &LocalBuster::Type, type)) << EnumName(type);

    for (const MapCollections& location : config.Level.Maps) {
        // Made anew for each location, so two locations may use the same ID. insert().second is
        // false for a repeat.
        std::set<int> items;
        for (const auto& item : location.UpgradeItem.Upgrades)
            EXPECT_TRUE(items.insert(item.ID).second) << location.Folder << " item " << item.ID;
        std::set<int> quests;
        for (const auto& quest : location.Quest.Quests)
            EXPECT_TRUE(quests.insert(quest.ID).second) << location.Folder << " quest " << quest.ID;
    }
}

} // namespace
} // namespace fenceline
