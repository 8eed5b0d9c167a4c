/*
 * Keeps one record for each location and lets the game read and change the current one. The player
 * data service is asked for the current index at each access, so a change of location takes effect
 * at once. Systems with live state register as workers: they receive their part of the record on
 * registering, and GetData collects it from them before a save. SetData has to supply the records
 * before the current one is used.
 */
#pragma once

#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

class IPlayerDataService;
struct MainConfig;

class LocationDataService final : public ILocationDataService {
public:
    LocationDataService(IPlayerDataService& playerDataService, const MainConfig& mainConfig)
        : _playerDataService(playerDataService), _mainConfig(mainConfig) {}

    int CurrencyAmount() const override { return Current().Currency; }
    int CurrentLocationIndex() const override;
    int EnemyWaveIndex() const override { return Current().EnemyWaveIndex; }
    bool IsHasFailAtCurrentLevel() const override { return Current().IsHasFail; }

    bool TrySpendCurrency(int sum) override;
    void AddCurrencySum(int sum) override;
    void ResetMoney() override { Current().Currency = 0; }
    // Replaces the earlier amount. The live balance isn't touched.
    void SetCurrencyInFlight(int sum) override { _currencyInFlight = sum; }
    int CurrencyInFlight() const { return _currencyInFlight; }

    void IncreaseWaveIndex() override { ++Current().EnemyWaveIndex; }
    void SetWaveCheckPoint(int waveIndex) override { Current().LastWaveCheckPoint = waveIndex; }
    // Goes back to the checkpoint and not to zero: from wave 7 with the checkpoint at 5, the index
    // becomes 5.
    void ResetEnemyWaveIndex() override { Current().EnemyWaveIndex = Current().LastWaveCheckPoint; }
    void FailRegister() override { Current().IsHasFail = true; }

    void SetDataToDefault() override;

    void RegisterStoreDataWorker(IStoreDataWorker& worker) override { Register(_store, worker); }
    void RegisterProductionDataWorker(IProductionDataWorker& worker) override { Register(_production, worker); }
    void RegisterSurvivorUnitDataWorker(ISurvivorUnitDataWorker& worker) override { Register(_survivors, worker); }
    void RegisterGlobalBoosterDataWorker(IGlobalBoosterDataWorker& worker) override { Register(_boosters, worker); }
    void RegisterQuestDataWorker(IQuestManagerDataWorker& worker) override { Register(_quests, worker); }
    void RegisterSkillDataWorker(ISkillSystemDataWorker& worker) override { Register(_skills, worker); }
    void RegisterFenceDataWorker(IFenceDataWorker& worker) override { Register(_fence, worker); }

    /// The records as a save should hold them: with the workers' latest parts and the coins in flight.
    std::map<int, LocationData> GetData();
    // Workers that are already registered aren't told of the new records, so this belongs before
    // their registration.
    void SetData(std::map<int, LocationData> locations) { _locations = std::move(locations); }

private:
    /// A part of the record and whoever looks after it.
    template <class Part>
    struct Slot {
        // Names a member of LocationData and not a place in one record, so the slot works for
        // whichever location is current.
        Part LocationData::* part;
        // Null until a worker registers. It isn't owned, so the worker has to live for as long as
        // saves are made.
        IDataWorker<Part>* worker = nullptr;
    };

    // A later worker for the same part replaces the earlier one.
    template <class Part>
    void Register(Slot<Part>& slot, IDataWorker<Part>& worker) {
        slot.worker = &worker;
        worker.SetData(Current().*slot.part);
    }

    // Without an active worker, the part keeps the value that the record already has.
    template <class Part>
    void Pull(const Slot<Part>& slot) {
        if (slot.worker && slot.worker->IsActiveSynchronization())
            Current().*slot.part = slot.worker->GetData();
    }

    // Throws std::out_of_range when the current location has no record.
    LocationData& Current() { return _locations.at(CurrentLocationIndex()); }
    const LocationData& Current() const { return _locations.at(CurrentLocationIndex()); }

    IPlayerDataService& _playerDataService;
    const MainConfig& _mainConfig;
    std::map<int, LocationData> _locations;
    int _currencyInFlight = 0;
    Slot<StoreStatsData> _store{&LocationData::StoreData};
    Slot<ProductionData> _production{&LocationData::ProductionData};
    Slot<SurvivorUnitData> _survivors{&LocationData::SurvivorUnitData};
    Slot<GlobalBoosterData> _boosters{&LocationData::GlobalBoosterData};
    Slot<QuestData> _quests{&LocationData::QuestData};
    Slot<SkillData> _skills{&LocationData::SkillData};
    Slot<FenceData> _fence{&LocationData::FenceData};
};

} // namespace fenceline
