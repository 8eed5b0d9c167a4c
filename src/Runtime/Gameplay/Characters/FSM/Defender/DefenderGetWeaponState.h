#pragma once

#include "Runtime/Gameplay/Characters/FSM/SurvivorState.h"

namespace fenceline {

class IReceiveProductPoint;

/// Takes a weapon off the counter, or waits at a gathering point until there is one.
class DefenderGetWeaponState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnExit() override { StopWaiting(); }

private:
    /// False while no stocked point is free.
    bool TryStartGetWeapon();
    Task<> GetWeaponProcessAsync(IReceiveProductPoint& point);
    Task<> MoveToFreeWaitPointAsync(CancellationToken token);
    /// The store chooses the point, which need not be the one just stocked.
    void OnDeliveryProduct() { TryStartGetWeapon(); }
    void StopWaiting();

    CancellationSource _moveToWaitPointCts;
    bool _isWaitProductStoreState = false;
};

} // namespace fenceline
