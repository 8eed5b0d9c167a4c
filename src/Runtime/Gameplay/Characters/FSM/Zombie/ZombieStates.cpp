/*
 * Holds the zombie's common transitions and its simpler states. Waiting is the hub: when its time
 * is up, the zombie goes for the main target if that is alive and wanders otherwise. Detecting a
 * survivor breaks off both waiting and wandering for a hunt.
 */
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieStates.h"

#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieAttackMainTargetState.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieHuntState.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr float DETECT_INTERVAL = 1;
constexpr float EXIT_DISTANCE = 30;

} // namespace

// The time is calculated before the switch because the wait state reads it as it is entered.
void ZombieState::WaitShort() {
    _unit.CalculateShortWaitTime();
    SwitchState<ZombieWaitState>();
}

void ZombieState::WaitLong() {
    _unit.CalculateLongWaitTime();
    SwitchState<ZombieWaitState>();
}

void ZombieState::Hunt() { SwitchState<ZombieHuntState>(); }

void ZombieState::AttackMainTarget() { SwitchState<ZombieAttackMainTargetState>(); }

void ZombieState::Wander() { SwitchState<ZombieWanderState>(); }

void ZombieState::Die() { SwitchState<ZombieDieState>(); }

bool ZombieState::TryDie() {
    if (_unit.IsAlive())
        return false;
    Die();
    return true;
}

void ZombieState::LookAlongMotion() {
    // A zombie that stands still has no direction of motion, so it keeps the way it faces.
    if (const Vector3 velocity = _unit.Velocity(); velocity != Vector3{})
        _unit.LookTo(_unit.MyPosition() + velocity);
}

void ZombieWaitState::OnEnter() {
    _detectTargetTimer = DETECT_INTERVAL;
    _timer = _unit.NextWaitTime();
    _unit.StopMove();
    // Aims along the current facing, so that starting to wait doesn't turn the zombie.
    _unit.LookTo(_unit.MyPosition() + _unit.Facing());
    if (_unit.IsInHabitatArea())
        _unit.PlayAnyIdleAnimation();
}

void ZombieWaitState::OnUpdate() {
    if (TryDie() || _unit.IsManualControl())
        return;
    // The timer is asked first, which keeps the search for survivors to once per interval.
    if (TimeExtensions::IsTimeEnd(_detectTargetTimer, DETECT_INTERVAL) && _unit.IsDetectHumanTarget())
        return Hunt();
    if (CountDown(_timer))
        return;
    if (_unit.MainTarget().IsAlive())
        AttackMainTarget();
    else
        Wander();
}

void ZombieWanderState::OnEnter() { StartProcess(FindPointAsync()); }

Task<> ZombieWanderState::FindPointAsync() {
    const Vector3 point = co_await _unit.GetRandomPointInHumanAreaAsync(Visit());
    _targetPoint = point;
    _unit.MoveTo(point, point);
}

// The point is empty until the search ends, so an earlier visit's point can't count as reached.
// Arrival is compared in squares: within 3 units, a squared distance of 9, the zombie stops for a
// long wait.
void ZombieWanderState::OnUpdate() {
    if (TryDie() || !_targetPoint)
        return;
    if (_unit.IsDetectHumanTarget())
        Hunt();
    else if (GetSqrDistanceXZ(*_targetPoint, _unit.MyPosition()) <= STOP_DISTANCE_TO_POINT * STOP_DISTANCE_TO_POINT)
        WaitLong();
}

void ZombieStunnedState::OnEnter() { _unit.StopMove(); }

void ZombieStunnedState::OnUpdate() {
    // Death is checked first, so a zombie killed while stunned doesn't go back to waiting.
    if (!TryDie() && !_unit.IsStunned())
        WaitShort();
}

void ZombieDieState::OnEnter() {
    _unit.ResetTarget(_unit);
    _unit.StopMove();
}

void ZombieMoveForwardOutOfZoneState::OnEnter() {
    // Measured from where each zombie stands, so a group keeps its spacing and doesn't crowd
    // toward one point.
    const Vector3 exit = _unit.MyPosition() - FORWARD * EXIT_DISTANCE;
    _unit.MoveTo(exit, exit);
}

void ZombieMoveForwardOutOfZoneState::OnExit() { _unit.StopMove(); }

} // namespace fenceline
