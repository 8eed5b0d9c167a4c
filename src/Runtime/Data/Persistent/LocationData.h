#pragma once

#include "Runtime/Services/Boosters/UpgradeModifierType.h"

#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <vector>

namespace fenceline {

// The names and the order of these records' fields are the save file's format.

struct ProductZoneStatsData {
    int Level = 0;
    bool IsOpened = false;
    std::vector<int> TableStatus; ///< The `CraftProductTable::State` of each table.
};
BOOST_DESCRIBE_STRUCT(ProductZoneStatsData, (), (Level, IsOpened, TableStatus))

struct StoreStatsData {
    std::vector<ProductZoneStatsData> Zones; ///< In the map's order; ignored unless there is one for each zone.
    int SellersCount = 0;                    ///< 0 gives the first seller.
    int SellersInBoxCount = 0;
};
BOOST_DESCRIBE_STRUCT(StoreStatsData, (), (Zones, SellersCount, SellersInBoxCount))

struct MineData {
    int Level = 0;
    bool IsOpened = false;
};
BOOST_DESCRIBE_STRUCT(MineData, (), (Level, IsOpened))

struct MinersData {
    int Miners = 0; ///< 0 gives the first miner.
    int MinersInBoxCount = 0;
};
BOOST_DESCRIBE_STRUCT(MinersData, (), (Miners, MinersInBoxCount))

struct ProductionData {
    std::vector<MineData> Mines; ///< In the map's order; ignored unless there is one for each mine.
    MinersData Miner;
};
BOOST_DESCRIBE_STRUCT(ProductionData, (), (Mines, Miner))

struct SurvivorUnitData {
    int SurvivorCount = 0; ///< 0 gives the location's base count.
    int SurvivorInBox = 0;
};
BOOST_DESCRIBE_STRUCT(SurvivorUnitData, (), (SurvivorCount, SurvivorInBox))

/// The value of every modifier bought, in the order of purchase.
using ModifierValues = std::map<UpgradeModifierType, std::vector<float>>;

struct GlobalBoosterData {
    std::optional<ModifierValues> ModifierCollection;
};
BOOST_DESCRIBE_STRUCT(GlobalBoosterData, (), (ModifierCollection))

struct QuestState {
    int ID = 0;
    int StartValue = 0; ///< Where the progress bar begins.
    int CurrentValue = 0;
};
BOOST_DESCRIBE_STRUCT(QuestState, (), (ID, StartValue, CurrentValue))

struct QuestData {
    std::optional<std::vector<int>> CompletedCollection;        ///< Without it the quest line starts afresh.
    std::optional<std::vector<QuestState>> AvailableCollection; ///< The first is the current quest.
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (CompletedCollection, AvailableCollection))

struct SkillData {
    int SkipCooldownCount = 0;
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (SkipCooldownCount))

struct FenceData {
    float CurrentHp = 0; ///< 0 gives a whole fence.
};
BOOST_DESCRIBE_STRUCT(FenceData, (), (CurrentHp))

/// The progress in one location. Wave indices count from 0.
struct LocationData {
    int Currency = 0;
    int EnemyWaveIndex = 0;
    int LastWaveCheckPoint = 0; ///< The wave index that a lost battle returns to.
    bool IsHasFail = false;
    StoreStatsData StoreData;
    fenceline::ProductionData ProductionData;
    fenceline::SurvivorUnitData SurvivorUnitData;
    fenceline::GlobalBoosterData GlobalBoosterData;
    fenceline::QuestData QuestData;
    fenceline::SkillData SkillData;
    fenceline::FenceData FenceData;
};
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (Currency, EnemyWaveIndex, LastWaveCheckPoint, IsHasFail, StoreData, ProductionData,
                       SurvivorUnitData, GlobalBoosterData, QuestData, SkillData, FenceData))

} // namespace fenceline
