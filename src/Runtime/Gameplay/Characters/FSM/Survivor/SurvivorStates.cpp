/*
 * Takes a survivor from the counter to the hunt and back. SurvivorWaitState sends it to buy when
 * it lacks ammunition, to hunt when there is a target, or to a gathering point when it has
 * strayed. Hunting closes in until the attack spot is reached, then SurvivorAttackState fires
 * while the target stays in range. Both return to SurvivorWaitState when ammunition or target is
 * lost, and that starts the round again. Leaving the battlefield and being stunned stand apart
 * from this round.
 */
#include "Runtime/Gameplay/Characters/FSM/Survivor/SurvivorStates.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Fortifications/IFortification.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {
namespace {

constexpr float LEAVE_DISTANCE = 2;

} // namespace

void SurvivorWaitState::OnEnter() {
    _unit.StopMove();
    _unit.PlayAnyIdleAnimation();
    _waitTimer = WAIT_TIME;
    // Decided once per visit; OnUpdate goes by this answer and doesn't ask about ammunition again.
    _isNeedBuyProduct = !_unit.IsHasAmmo();
}

void SurvivorWaitState::OnUpdate() {
    // Under manual control nothing below runs: neither the check for death nor the countdown.
    if (_unit.IsManualControl() || TryDie() || CountDown(_waitTimer))
        return;
    if (_isNeedBuyProduct) {
        // With nothing to buy the survivor stays in this state and asks again each frame; it
        // doesn't fall through to hunting without ammunition.
        if (_unit.Store().IsHasWeaponProducts())
            SwitchState<SurvivorBuyProductState>();
    } else if (_unit.TryFindTarget()) {
        SwitchState<SurvivorHuntState>();
    } else if (!_unit.InOutsideShelter() && _unit.IsFarFromGatheringPoint()) {
        SwitchState<MoveToGatheringPointState>();
    }
}

void SurvivorBuyProductState::OnEnter() {
    _unit.StopMove();
    if (_unit.IsHasAmmo())
        SwitchState<SurvivorHuntState>();
    else
        StartProcess(BuyWeaponAsync());
}

Task<> SurvivorBuyProductState::BuyWeaponAsync() {
    // Stock is awaited before a slot is sought, so the survivor doesn't walk to the counter while
    // there is nothing to sell.
    co_await WaitUntil([this] { return _unit.Store().IsHasWeaponProducts(); });
    IOrderSlot& slot = *co_await FindFreeCustomerSlotAsync();
    _unit.MoveTo(slot.CustomerTargetPoint(), slot.Origin());
    co_await slot.WaitOrderAsync(_unit, [this] { return _unit.CreateOrder(); });
    if (_unit.IsHasWeapon())
        SwitchState<SurvivorHuntState>();
    else
        SwitchState<SurvivorWaitState>(); // It was sold ammunition with nothing to load.
}

Task<IOrderSlot*> SurvivorBuyProductState::FindFreeCustomerSlotAsync() {
    const std::vector<IOrderSlot*>& slots = _unit.Store().CustomerSlots();
    co_await WaitUntil([&] { return std::ranges::any_of(slots, &IOrderSlot::IsEmpty); });
    std::vector<IOrderSlot*> emptySlots;
    // Runs straight after the wait, with no further pause in between, so at least one slot is
    // still empty and the random choice has something to pick from.
    std::ranges::copy_if(slots, std::back_inserter(emptySlots), &IOrderSlot::IsEmpty);
    co_return CollectionExtension::RandomElement(emptySlots);
}

void MoveToGatheringPointState::OnEnter() {
    _myTargetGatheringPoint = _unit.GetNearGatheringPoint();
    _unit.MoveTo(_myTargetGatheringPoint, _myTargetGatheringPoint);
}

void MoveToGatheringPointState::OnUpdate() {
    // The attack distance doubles as the arrival radius, so the survivor stops short of the point
    // itself; SurvivorWaitState halts it on entry.
    if (TryDie() || SqDistanceTo(_myTargetGatheringPoint) > _unit.SqAttackDistance())
        return;
    _unit.LookTo(_myTargetGatheringPoint);
    SwitchState<SurvivorWaitState>();
}

void SurvivorHuntState::OnEnter() {
    // A delay of zero lets the first update give a move order at once.
    if (_unit.IsCanAttack() && KeepOrFindTarget())
        _moveToPointDelay = 0;
    else
        SwitchState<SurvivorWaitState>();
}

void SurvivorHuntState::OnUpdate() {
    if (!_unit.IsCanAttack() || TryDie())
        return;
    CountDown(_moveToPointDelay);
    if (!_unit.IsHasAmmo()) {
        _unit.CheckMyWeapon();
        return SwitchState<SurvivorWaitState>();
    }
    const ITarget* target = KeepOrFindTarget();
    if (!target)
        return SwitchState<SurvivorWaitState>();

    const auto [point, radius] = GetAttackSpot(target->MyPosition());
    if (SqDistanceTo(point) <= radius * radius) {
        // Arrival is checked on each frame, but the move order is repeated only every
        // POLL_INTERVAL, which is enough to follow a moving target.
        SwitchState<SurvivorAttackState>();
    } else if (_moveToPointDelay <= 0) {
        _unit.MoveTo(point, point);
        _moveToPointDelay = POLL_INTERVAL;
    }
}

SurvivorHuntState::AttackSpot SurvivorHuntState::GetAttackSpot(const Vector3& target) const {
    // The cover line lies COVER_OFFSET below the fortification in z. With the fortification at 10
    // and an offset of 1 it is at 9. A survivor at 8 with a target at 11 and a minimum distance of
    // 4 is behind the line and 3 away in z, so it goes to the line level with the target's x. From
    // 9.5 it is past the line and heads for the target itself, up to a distance of 4.
    const float coverZ = _unit.MyFortification().MyPosition().z - Survivor::COVER_OFFSET;
    const float ownZ = _unit.MyPosition().z;
    if (ownZ <= coverZ && std::abs(target.z - ownZ) < _unit.MinDistanceToTarget())
        return {{target.x, target.y, coverZ}, _unit.StopDistance() * 1.05f};
    return {target, _unit.MinDistanceToTarget()};
}

void SurvivorAttackState::OnEnter() {
    _unit.StopMoveFull();
    if (IsInRange(KeepOrFindTarget()))
        _currentCooldown = 0;
    else
        SwitchState<SurvivorWaitState>();
}

void SurvivorAttackState::OnUpdate() {
    if (!_unit.IsCanAttack() || TryDie())
        return;
    // The timer starts with the first successful shot of the visit, not on entry.
    if (_isResetTimerWork)
        CountDown(_resetTargetTimer);
    if (!_unit.IsHasAmmo()) {
        _unit.CheckMyWeapon();
        return SwitchState<SurvivorWaitState>();
    }
    // The cooldown holds back only the next shot: the survivor keeps turning to its target, and sees it fall or leave.
    const bool isCoolingDown = CountDown(_currentCooldown);
    ITarget* target = LiveTarget();
    // Also rules out a null target, which the lines below rely on.
    if (!IsInRange(target))
        return SwitchState<SurvivorWaitState>();
    _unit.LookTo(target->MyPosition());
    if (!isCoolingDown && TryFireAt(*target))
        _isResetTimerWork = true;
}

void SurvivorAttackState::OnExit() {
    // The same object serves the next visit, which must choose its target afresh.
    DropTarget();
    _isResetTimerWork = false;
}

bool SurvivorAttackState::IsInRange(const ITarget* target) const {
    return target && SqDistanceTo(target->MyPosition()) <= _unit.SqAttackDistance();
}

void SurvivorLeftBattleFieldState::OnEnter() {
    const Vector3 exit = _unit.LeftPoint().Position();
    _unit.MoveTo(exit, exit);
}

void SurvivorLeftBattleFieldState::OnUpdate() {
    // Compared as squares, so the limit is 4: at a distance of 2.1 the square is 4.41 and the walk
    // goes on, at 1.9 it is 3.61 and the survivor leaves.
    if (TryDie() || SqDistanceTo(_unit.LeftPoint().Position()) > LEAVE_DISTANCE * LEAVE_DISTANCE)
        return;
    _unit.StopMove();
    _unit.Left();
}

void SurvivorStunnedState::OnEnter() { _unit.StopMove(); }

} // namespace fenceline
