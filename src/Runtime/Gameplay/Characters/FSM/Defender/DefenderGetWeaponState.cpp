/*
 * Gets the defender a weapon from a stocked receive point, or parks it at a gathering spot until
 * one can be had. While it waits, both the store's delivery event and a polling loop retry
 * TryStartGetWeapon. Whichever succeeds first ends the waiting and starts the fetch, which hands
 * over to DefenderWaitState.
 */
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderGetWeaponState.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderStates.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Store/Dispensing/IReceiveProductPoint.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

void DefenderGetWeaponState::OnEnter() {
    _unit.StopMove();
    if (_unit.IsHasWeapon())
        return SwitchState<DefenderWaitState>();
    if (TryStartGetWeapon())
        return;
    // Set together with the subscription, so that StopWaiting unsubscribes once and can be called
    // again without effect.
    _isWaitProductStoreState = true;
    _unit.Store().ProductDeliveryOnPointEvent.Subscribe(this, [this] { OnDeliveryProduct(); });
    StartProcess(MoveToFreeWaitPointAsync(_moveToWaitPointCts.Renew()));
}

bool DefenderGetWeaponState::TryStartGetWeapon() {
    IReceiveProductPoint* point = _unit.Store().GetEmptyReceivePoint();
    if (!point)
        return false;
    // Must precede the fetch, or a delivery could start a second one. When the polling loop is the
    // caller, this cancels the loop's own token; the loop then ends on the true result without
    // another wait.
    StopWaiting();
    StartProcess(GetWeaponProcessAsync(*point));
    return true;
}

Task<> DefenderGetWeaponState::GetWeaponProcessAsync(IReceiveProductPoint& point) {
    _unit.MoveTo(point.CustomerPoint(), point.LookPoint());
    co_await point.TakeProductAsync(_unit, Visit());
    SwitchState<DefenderWaitState>();
}

Task<> DefenderGetWeaponState::MoveToFreeWaitPointAsync(CancellationToken token) {
    const Vector3 spot = _unit.GetGatheringPoint();
    _unit.MoveTo(spot, spot);
    co_await WaitUntil([&] { return _unit.IsNearPoint(spot); }, token);

    _unit.StopMove();
    _unit.LookTo(CollectionExtension::RandomElement(_unit.Store().AllReceiveProductPoints())->LookPoint());
    // A point also comes free with no delivery: when the survivor who claimed it never arrives.
    while (!TryStartGetWeapon())
        co_await Delay(POLL_INTERVAL, token);
}

void DefenderGetWeaponState::StopWaiting() {
    _moveToWaitPointCts.Cancel();
    if (std::exchange(_isWaitProductStoreState, false))
        _unit.Store().ProductDeliveryOnPointEvent.Unsubscribe(this);
}

} // namespace fenceline
