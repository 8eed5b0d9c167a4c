/*
 * Drives the defender from one decision to the next. DefenderWaitState picks between fetching a
 * weapon, marching on the evil source and taking a place at the fence; the last leads through
 * searching to firing. Searching and firing return to it when ammunition runs out, so the choice
 * of what follows stays in one place. An attack point is kept across these switches, and is reset
 * when the weapon is gone or firing has failed for too long.
 */
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderStates.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderGetWeaponState.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"

namespace fenceline {

void DefenderWaitState::OnEnter() {
    _unit.StopMove();
    _unit.PlayAnyIdleAnimation();
    _waitTimer = WAIT_TIME;
}

void DefenderWaitState::OnUpdate() {
    if (TryDie() || CountDown(_waitTimer))
        return;
    if (!_unit.IsHasWeapon()) {
        // The place at the fence is given up before the trip to the counter, not held while the
        // defender is away.
        _unit.TryResetAttackPoint();
        SwitchState<DefenderGetWeaponState>();
    } else if (_unit.IsCanAttackEvilSource()) {
        SwitchState<DefenderMoveToEvilSourceState>();
    } else {
        SwitchState<DefenderMoveToAttackPointState>();
    }
}

void DefenderMoveToAttackPointState::OnEnter() {
    _unit.StopMove();
    if (_unit.IsHasWeapon())
        StartProcess(MoveToAttackPositionProcessAsync());
    else
        SwitchState<DefenderWaitState>();
}

Task<> DefenderMoveToAttackPointState::MoveToAttackPositionProcessAsync() {
    // Despite its name this yields the point itself, or null when the defender holds none.
    IAttackPoint* point = _unit.IsHasPointAttack();
    if (!point) {
        _unit.TryResetAttackPoint();
        // The search below may last many polls, so the target is kept as a handle and looked up
        // afresh on each pass.
        const Handle<ITarget> target = _unit.TryFindTarget();
        while (!(point = _unit.GetNearAttackPosition(target.Get())))
            co_await Delay(POLL_INTERVAL);
        _unit.TakeAttackPoint(*point);
    }

    const Vector3 position = point->MyPosition();
    if (!_unit.IsNearPoint(position)) {
        _unit.MoveTo(position, position);
        co_await WaitUntil([&] { return _unit.IsNearPoint(position); });
    }
    SwitchState<DefenderFindTargetState>();
}

void DefenderFindTargetState::OnEnter() { _unit.StopMove(); }

void DefenderFindTargetState::OnUpdate() {
    if (!_unit.IsCanAttack() || TryDie())
        return;
    if (_unit.IsCanAttackEvilSource())
        return SwitchState<DefenderWaitState>();
    if (!_unit.IsHasAmmo()) {
        _unit.CheckMyWeapon();
        return SwitchState<DefenderWaitState>();
    }
    const ITarget* target = KeepOrFindTarget();
    // Seeing a target is enough to start aiming; the attack state checks the attack distance
    // before each shot.
    if (target && SqDistanceTo(target->MyPosition()) <= _unit.SqVisibleTargetDistance()) {
        _unit.LookTo(target->MyPosition());
        SwitchState<DefenderAttackTargetState>();
    }
}

void DefenderAttackTargetState::OnEnter() {
    _unit.StopMoveFull();
    const ITarget* target = KeepOrFindTarget();
    if (target && SqDistanceTo(target->MyPosition()) <= _unit.SqVisibleTargetDistance())
        _currentCooldown = 0;
    else
        Wait();
}

void DefenderAttackTargetState::OnUpdate() {
    if (!_unit.IsCanAttack())
        return;
    // Placed before the cooldown's return, so that this timer also runs between shots.
    CountDown(_resetTargetTimer);
    if (TryDie())
        return;
    if (!_unit.IsHasAmmo()) {
        _unit.CheckMyWeapon();
        return Wait();
    }
    if (CountDown(_currentCooldown))
        return;
    ITarget* target = LiveTarget();
    if (!target)
        return Wait();

    _unit.LookTo(target->MyPosition());
    if (SqDistanceTo(target->MyPosition()) <= _unit.SqAttackDistance() && TryFireAt(*target))
        _timeFromLastAttack = 0;
    else
        _unit.TargetFarStopAttack();

    // Grows only in frames that get past the cooldown. A successful shot has just zeroed it, so
    // after one it holds a single frame's time; failed shots and targets out of reach let it add
    // up until the point is given up.
    _timeFromLastAttack += Time::DeltaTime();
    if (_timeFromLastAttack > _unit.SwitchAttackPointTime()) {
        _unit.TryResetAttackPoint();
        Wait();
    }
}

void DefenderAttackTargetState::OnExit() {
    DropTarget();
    _timeFromLastAttack = 0;
}

void DefenderAttackTargetState::Wait() {
    _unit.TargetFarStopAttack();
    SwitchState<DefenderWaitState>();
}

void DefenderMoveToEvilSourceState::OnEnter() {
    // The stopping distance is drawn anew on each entry and stored squared: a draw of 3 gives 9,
    // so the defender halts at 2.9 from its point, where the square is 8.41.
    const float distance = Random().Range(2.0f, 4.0f);
    _sqDist = distance * distance;
    _targetPoint = _unit.MainTarget().MyPosition() + Vector3{Random().Range(-3.0f, 3.0f), 0, -1};
    _unit.MoveTo(_targetPoint, _targetPoint);
}

void DefenderMoveToEvilSourceState::OnUpdate() {
    if (SqDistanceTo(_targetPoint) >= _sqDist)
        return;
    _unit.StopMove();
    _unit.LookTo(_targetPoint);
}

} // namespace fenceline
