#pragma once

#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

namespace fenceline {

/// The current location's record.
class ILocationDataService {
public:
    virtual ~ILocationDataService() = default;

    virtual int CurrencyAmount() const = 0;
    virtual int CurrentLocationIndex() const = 0;
    virtual int EnemyWaveIndex() const = 0;
    virtual bool IsHasFailAtCurrentLevel() const = 0;

    /// False, and nothing changes, when the sum isn't positive or the balance is short.
    virtual bool TrySpendCurrency(int sum) = 0;
    /// Ignores a sum that isn't positive. The balance stops at the largest `int`.
    virtual void AddCurrencySum(int sum) = 0;
    virtual void ResetMoney() = 0;
    /// Coins that are earned but still on their way to the counter: a save counts them, the balance does not.
    virtual void SetCurrencyInFlight(int sum) = 0;

    virtual void IncreaseWaveIndex() = 0;
    virtual void SetWaveCheckPoint(int waveIndex) = 0;
    /// Back to the last checkpoint.
    virtual void ResetEnemyWaveIndex() = 0;
    virtual void FailRegister() = 0;

    /// As if the location had never been played.
    virtual void SetDataToDefault() = 0;

    // A worker takes the place of the last one of its kind, and gets its `SetData` call before this returns.
    virtual void RegisterStoreDataWorker(IStoreDataWorker& worker) = 0;
    virtual void RegisterProductionDataWorker(IProductionDataWorker& worker) = 0;
    virtual void RegisterSurvivorUnitDataWorker(ISurvivorUnitDataWorker& worker) = 0;
    virtual void RegisterGlobalBoosterDataWorker(IGlobalBoosterDataWorker& worker) = 0;
    virtual void RegisterQuestDataWorker(IQuestManagerDataWorker& worker) = 0;
    virtual void RegisterSkillDataWorker(ISkillSystemDataWorker& worker) = 0;
    virtual void RegisterFenceDataWorker(IFenceDataWorker& worker) = 0;
};

} // namespace fenceline
