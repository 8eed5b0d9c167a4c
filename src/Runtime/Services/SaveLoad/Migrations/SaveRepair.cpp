/*
 * Fills the gaps in a save record and brings its numbers into range. Missing location records are
 * added first, since the later steps look them up without a check. Then the numbers of each
 * configured location are held to limits from its config or from the constants below. ReadSaveFile
 * runs the same repair straight after parsing, so that bytes become a record without a repository.
 */
#include "Runtime/Services/SaveLoad/Migrations/SaveRepair.h"

#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/Boosters/ModifierWorker.h"
#include "Runtime/Services/SaveLoad/Repository/SaveFormat.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

#include <set>

namespace fenceline {

namespace {

// Far beyond anything that a location sells, yet small enough to play on with. The maps hold the real limits of levels
// and sellers, and apply them when they are built.
constexpr int MOST_LEVELS = 1000;
constexpr int MOST_UNITS = 50;
constexpr std::size_t MOST_MODIFIERS = 100;
constexpr int LARGEST_COUNTER = 1'000'000'000;
// Table states run from 0 up to and including this one.
constexpr int LAST_TABLE_STATE = 3;

// A max below min is raised to min, since std::clamp is undefined for such a range. A location
// without waves asks for 0 to -1 and gets 0 to 0.
template <class T>
void Hold(T& value, T min, T max) {
    value = std::clamp(value, min, std::max(min, max));
}

// Keeps the first of equal items and the order of the rest: 3, 1, 3 becomes 3, 1. An insert that
// fails marks a repeat.
template <class T>
void RemoveRepeats(std::vector<T>& items) {
    std::set<T> seen;
    std::erase_if(items, [&](const T& item) { return !seen.insert(item).second; });
}

void Repair(StoreStatsData& store) {
    for (ProductZoneStatsData& zone : store.Zones) {
        Hold(zone.Level, 0, MOST_LEVELS);
        for (int& state : zone.TableStatus)
            Hold(state, 0, LAST_TABLE_STATE);
    }
    Hold(store.SellersCount, 0, MOST_UNITS);
    Hold(store.SellersInBoxCount, 0, MOST_UNITS);
}

void Repair(ProductionData& production) {
    for (MineData& mine : production.Mines)
        Hold(mine.Level, 0, MOST_LEVELS);
    Hold(production.Miner.Miners, 0, MOST_UNITS);
    Hold(production.Miner.MinersInBoxCount, 0, MOST_UNITS);
}

/// The most that one bought item may have added to that number: what the location's shop sells, or a whole unit (one
/// more pellet, or twice the pace), if that is more. No bound for all numbers would do, as the damaged values that it
/// lets through must still be playable, and a million more pellets to each shot is not.
float LargestPurchase(UpgradeModifierType type, const UpgradeItemConfig& shop) {
    // If the shop sells 0.5 and 3 for this type, the result is 3; if it sells only 0.25, the
    // result stays 1.
    float largest = 1;
    // The cast gives null for items that aren't modifiers, and those are passed over.
    for (const UpgradeItemConfig::Element& element : shop.Upgrades)
        if (const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(element.Item.get());
            modifier && modifier->ModifierType() == type)
            largest = std::max(largest, modifier->Value);
    return largest;
}

void Repair(ModifierValues& modifiers, const UpgradeItemConfig& shop) {
    for (auto& [type, values] : modifiers) {
        // Only shortens: a list of 4 stays as it is, and one of 250 keeps its first 100.
        values.resize(std::min(values.size(), MOST_MODIFIERS));
        const float largest = LargestPurchase(type, shop);
        for (float& value : values)
            Hold(value, 0.0f, largest);
    }
}

void Repair(QuestData& quests, const QuestConfig& config) {
    if (!quests.CompletedCollection)
        return;
    // Only a missing list is rebuilt; an empty one stays empty. With quests 1, 2 and 3 in the
    // config and 2 completed, the new list holds 1 and 3.
    if (!quests.AvailableCollection) {
        quests.AvailableCollection.emplace();
        for (const QuestConfig::Element& quest : config.Quests)
            if (!Contains(*quests.CompletedCollection, quest.ID))
                quests.AvailableCollection->push_back({.ID = quest.ID});
    }
    for (QuestState& quest : *quests.AvailableCollection) {
        Hold(quest.StartValue, 0, LARGEST_COUNTER);
        Hold(quest.CurrentValue, 0, LARGEST_COUNTER);
    }
}

void Repair(LocationData& location, const MapCollections& config) {
    // Waves count from 0, so 10 waves allow the indexes 0 to 9.
    const int lastWave = static_cast<int>(config.BattleField.Waves.size()) - 1;
    location.Currency = std::max(location.Currency, 0);
    Hold(location.EnemyWaveIndex, 0, lastWave);
    Hold(location.LastWaveCheckPoint, 0, lastWave);
    Repair(location.StoreData);
    Repair(location.ProductionData);
    Hold(location.SurvivorUnitData.SurvivorCount, 0, MOST_UNITS);
    Hold(location.SurvivorUnitData.SurvivorInBox, 0, MOST_UNITS);
    Repair(location.QuestData, config.Quest);
    Hold(location.SkillData.SkipCooldownCount, 0, LARGEST_COUNTER);

    // The fence's limit is the start value from the config, raised by the ADD_FENCE_HP modifiers.
    // These are repaired before the limit is worked out, as a damaged one would otherwise raise it
    // too far.
    float wholeFence = config.BattleField.FenceStartHP;
    if (auto& modifiers = location.GlobalBoosterData.ModifierCollection) {
        Repair(*modifiers, config.UpgradeItem);
        wholeFence = ModifierWorker::Execute(UpgradeModifierType::ADD_FENCE_HP, *modifiers, wholeFence);
    }
    Hold(location.FenceData.CurrentHp, 0.0f, wholeFence);
}

} // namespace

void AddMissingLocations(GameStateData& record, const LevelConfig& level) {
    for (int index = 0; index < level.LocationCount(); ++index) {
        // try_emplace leaves an existing record alone, so only a new one gets the starting sum.
        record.Locations.try_emplace(index, LocationData{.Currency = level.Location(index).StartGameSum});
        record.Upgrades.try_emplace(index);
    }
}

void RepairRecord(GameStateData& record, const LevelConfig& level) {
    AddMissingLocations(record, level);
    // With 3 locations, a saved index of 7 becomes 2.
    Hold(record.CurrentLocationIndex, 0, level.LocationCount() - 1);
    RemoveRepeats(record.CompletedTutorials);
    for (int index = 0; index < level.LocationCount(); ++index) {
        Repair(record.Locations.at(index), level.Location(index));
        // A missing list stays missing, as it means something else than an empty one.
        if (auto& forSale = record.Upgrades.at(index).AvailableUpgradeItems)
            RemoveRepeats(*forSale);
    }
}

std::optional<GameStateData> ReadSaveFile(std::string_view bytes, const LevelConfig& level) {
    RecordStore store;
    // Any other result also means that the store holds the root record and that its text could be
    // read. The unchecked lookup below depends on this.
    if (FromJsonText(bytes, store) == ReadResult::Unreadable)
        return std::nullopt;
    GameStateData record;
    FromJsonText(store.find(TypeOf<GameStateData>()->name)->second, record);
    RepairRecord(record, level);
    return record;
}

} // namespace fenceline
