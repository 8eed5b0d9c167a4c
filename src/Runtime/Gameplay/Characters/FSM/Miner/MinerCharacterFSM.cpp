/*
 * Runs a miner through a cycle of taking an order, mining one unit and carrying it to the order's
 * conveyer. Each job ends in MinerWaitState, which picks the next by what the miner holds: a mined
 * unit, an order or neither. The order stays with the miner between trips until it is completed.
 * The walking jobs share ApproachAsync, which returns once the miner is near enough.
 */
#include "Runtime/Gameplay/Characters/FSM/Miner/MinerCharacterFSM.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionConveyer.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/ResourceOrder.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSource.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr float WAIT_TIME = 0.5f;
constexpr float PAUSE_AFTER_MINING = 0.3f;
/// From how far a resource is tossed into a machine.
constexpr float TOSS_DISTANCE = 3;

/// Repeats the move order on the way, so that a change of speed takes effect.
Task<> ApproachAsync(Miner& miner, Vector3 point, float radius) {
    // Height is ignored and squares are compared: a radius of 3 ends the walk at a flat distance
    // whose square is 9 or less. Callers give the first move order themselves, as a miner already
    // in range skips the loop.
    while (GetSqrDistanceXZ(miner.MyPosition(), point) > radius * radius) {
        co_await NextFrame();
        co_await Delay(POLL_INTERVAL);
        miner.MoveTo(point, point);
    }
}

} // namespace

MinerCharacterFSM::MinerCharacterFSM(IObjectResolver& resolver, Miner& miner) : CharacterFSMBase(resolver) {
    BuildStates<MinerWaitState, MinerGetOrderState, MinerProduceResourceState, MinerDeliveryResourceState>(miner);
}

void MinerWaitState::OnEnter() {
    _unit.SetNormalAvoidancePtiority();
    _waitTimer = WAIT_TIME;
}

void MinerWaitState::OnUpdate() {
    if (CountDown(_waitTimer))
        return;
    // Cargo is checked before the order, so a mined unit is delivered before another is started.
    if (_unit.IsHasCraftedProduct())
        SwitchState<MinerDeliveryResourceState>();
    else if (_unit.IsHasOrder())
        SwitchState<MinerProduceResourceState>();
    else
        SwitchState<MinerGetOrderState>();
}

void MinerGetOrderState::OnEnter() {
    _unit.SetNormalAvoidancePtiority();
    _unit.StopMove();
    if (_unit.IsHasOrder())
        SwitchState<MinerWaitState>();
    else
        StartProcess(GetOrderAsync());
}

Task<> MinerGetOrderState::GetOrderAsync() {
    _unit.PlaySleep();
    co_await _unit.GetNewOrderAsync(Visit());
    _unit.StopSleep();
    SwitchState<MinerWaitState>();
}

void MinerProduceResourceState::OnEnter() {
    IResourceSource* source = ChooseSource();
    if (!source) {
        // The sleep is left running on the way out. MinerWaitState doesn't stop it, so the miner
        // sleeps on between retries until a mine is found.
        _unit.PlaySleep();
        return SwitchState<MinerWaitState>();
    }
    // Lets the unit's mining event act on the chosen mine for this visit only; OnExit must
    // unsubscribe, or the next visit would add to a handler still bound to the old mine.
    _unit.MineInteractEvent.Subscribe(this, [source](Miner& miner) { source->MineInteract(miner); });
    _unit.StopSleep();
    StartProcess(MineAsync(*source));
}

void MinerProduceResourceState::OnExit() { _unit.MineInteractEvent.Unsubscribe(this); }

IResourceSource* MinerProduceResourceState::ChooseSource() const {
    // The order's list decides before the list of mines does: if it needs A and then B, and only B
    // has an open mine, that mine is returned. Without an order the result is null.
    if (const ResourceOrder* order = _unit.TryGetOrder())
        for (const ResourceAmount& needed : order->ResourceList())
            for (IResourceSource* mine : _unit.ProductionManager().AllMines())
                if (mine->IsOpened() && mine->ResourceType() == needed.Resource)
                    return mine;
    return nullptr;
}

Task<> MinerProduceResourceState::MineAsync(IResourceSource& source) {
    const Vector3 point = source.GetNearFreePoint(_unit);
    _unit.MoveTo(point, point);
    co_await ApproachAsync(_unit, point, _unit.StopDistance());

    _unit.SetHightAvoidancePtiority();
    _unit.StopMove();
    _unit.LookTo(source.MyPosition());
    _unit.PlayMineAnim(source.ResourceType());
    co_await source.ResourceMiningAsync(_unit, Visit());

    _unit.PlayIdleAnim();
    co_await Delay(PAUSE_AFTER_MINING);
    source.ReleaseNearFreePoint(_unit);
    SwitchState<MinerWaitState>();
}

void MinerDeliveryResourceState::OnEnter() {
    if (_unit.IsHasCraftedProduct() && _unit.IsHasOrder())
        StartProcess(DeliverAsync());
    else
        SwitchState<MinerWaitState>();
}

Task<> MinerDeliveryResourceState::DeliverAsync() {
    // OnEnter has checked that there is an order, so the pointer can be followed here.
    ResourceOrder& order = *_unit.TryGetOrder();
    const Vector3 point = order.Conveyer().StartConveyerPoint();
    _unit.SetHightAvoidancePtiority();
    _unit.MoveTo(point, point);
    co_await ApproachAsync(_unit, point, TOSS_DISTANCE);

    _unit.StopMove();
    MineralResource& resource = _unit.DropResource();
    order.Conveyer().AddResource(resource);
    order.DeliveryResource(resource.Type());
    // The order is let go last, since the lines above still use it. With two units needed, the
    // first delivery leaves it in place and the miner goes back to mine; the second completes it
    // and the miner asks for a new one.
    if (order.IsCompleted())
        _unit.ResetCurrentOrder();
    SwitchState<MinerWaitState>();
}

} // namespace fenceline
