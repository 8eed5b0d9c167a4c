/*
 * Raises AddNextUnitEvent when the store's stock outlasts a delay. Run starts a loop that updates
 * one of two states per frame: sleep counts down to a stock check, and monitoring counts down to
 * the call while stock remains. The store's events refresh the shared flag in between.
 */
#include "Runtime/Gameplay/BattleField/AdditionalSurvivorMonitoringSystem.h"

#include "Engine/Core/Waits.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"

namespace fenceline {

AdditionalSurvivorMonitoringSystem::AdditionalSurvivorMonitoringSystem(IObjectResolver& resolver,
                                                                       const AdditionalSystemConfig& config)
    : _store(*resolver.Resolve<CustomDI>().Resolve<IStoreInfo>()), _config(config) {
    _store.AddedProductEvent.Subscribe(this, [this] { CheckFreeProduct(); });
    _store.ProductSoldEvent.Subscribe(this, [this] { CheckFreeProduct(); });
}

void AdditionalSurvivorMonitoringSystem::Run() { StartTask(WatchAsync(_cts.Renew())); }

void AdditionalSurvivorMonitoringSystem::Dispose() {
    _store.AddedProductEvent.Unsubscribe(this);
    _store.ProductSoldEvent.Unsubscribe(this);
    _cts.Cancel();
}

Task<> AdditionalSurvivorMonitoringSystem::WatchAsync(CancellationToken token) {
    while (true) {
        if (_state == State::SLEEP)
            UpdateSleep();
        else
            UpdateMonitoring();
        co_await NextFrame(token);
    }
}

void AdditionalSurvivorMonitoringSystem::UpdateSleep() {
    _sleepTimer -= Time::DeltaTime();
    // The timer starts at 0, so the first update checks the stock at once.
    if (_sleepTimer > 0)
        return;
    if (CheckFreeProduct()) {
        _state = State::MONITORING;
        _nextUnitTimer = _config.WaitNextUnitDelay;
    } else {
        _sleepTimer = _config.SleepTime;
    }
}

void AdditionalSurvivorMonitoringSystem::UpdateMonitoring() {
    // A sale can clear the flag during the countdown; the next update then goes back to sleep
    // without a call.
    if (_isHasFreeProduct) {
        _nextUnitTimer -= Time::DeltaTime();
        if (_nextUnitTimer > 0)
            return;
        if (CheckFreeProduct())
            AddNextUnitEvent.Raise();
    }
    // Sleep follows whether or not a call was made. With SleepTime 10 and WaitNextUnitDelay 5,
    // calls come at least about 15 seconds apart unless a setter steps in.
    _state = State::SLEEP;
    _sleepTimer = _config.SleepTime;
}

bool AdditionalSurvivorMonitoringSystem::CheckFreeProduct() {
    int count = 0;
    for (const ProductAmount& stock : _store.AvailableProducts())
        count += stock.Count;
    _isHasFreeProduct = count > 0;
    return _isHasFreeProduct;
}

} // namespace fenceline
