#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Data/Configs/SurvivorSpawnerConfig.h"

namespace fenceline {

class IStoreInfo;

/// Calls for another survivor whenever products have lain unclaimed for a while. No location uses it.
class AdditionalSurvivorMonitoringSystem final : public Owner, public IDisposable {
public:
    enum class State { SLEEP, MONITORING };

    /// Once the map has been set up.
    AdditionalSurvivorMonitoringSystem(IObjectResolver& resolver, const AdditionalSystemConfig& config);

    void Run();
    void Dispose() override;

    void SetState(State state) { _state = state; }
    void SetSleepTimer(float seconds) { _sleepTimer = seconds; }
    void SetNextUnitTimer(float seconds) { _nextUnitTimer = seconds; }

    Event<> AddNextUnitEvent;

private:
    Task<> WatchAsync(CancellationToken token);
    void UpdateSleep();
    void UpdateMonitoring();
    bool CheckFreeProduct();

    IStoreInfo& _store;
    AdditionalSystemConfig _config;
    CancellationSource _cts;
    State _state = State::SLEEP;
    float _sleepTimer = 0;
    float _nextUnitTimer = 0;
    bool _isHasFreeProduct = false;
};

} // namespace fenceline
