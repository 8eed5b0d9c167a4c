/*
 * Chases and strikes a human target. Each update first makes sure of a live target, then moves,
 * strikes if it is close enough, and last decides whether to keep that target. If none can be
 * found in sight, the zombie goes back to waiting. The strike cooldown and the reset timer carry
 * over between visits, while the scatter timer starts afresh.
 */
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieHuntState.h"

#include "Engine/Core/Random.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr float SCATTER_INTERVAL = 1;
/// Of the surrounding radius, on each axis.
constexpr float SCATTER_SHARE = 0.7f;

} // namespace

void ZombieHuntState::OnEnter() {
    // An expired timer makes the first chase from afar draw a new point, not walk to one left over
    // from an earlier visit.
    _changeTargetPositionTimer = 0;
    if (const ITarget* target = FindTarget())
        _unit.MoveTo(target->MyPosition(), target->MyPosition());
    else
        WaitLong();
}

void ZombieHuntState::OnUpdate() {
    if (!_unit.IsCanAttack())
        return;
    CountDown(_resetTargetTimer);
    if (TryDie())
        return;

    if (!_currentTarget || !_currentTarget->IsAlive()) {
        const ITarget* next = FindTarget();
        if (!next || !IsISeeTarget(next->MyPosition()))
            return WaitLong();
        _unit.MoveTo(next->MyPosition(), next->MyPosition());
    }
    CountDown(_currentCooldown);
    CountDown(_moveToPointDelay);

    const Vector3 target = _currentTarget->MyPosition();
    Chase(target);
    if (GetSqrDistanceXZ(_unit.MyPosition(), target) <= _unit.SqAttackDistance())
        Strike(target);
    ReviewTarget(target);
}

ITarget* ZombieHuntState::FindTarget() {
    _currentTarget = _unit.TryFindNextTarget(_unit, UnitType::Human, _unit.DetectTargetDistance());
    return _currentTarget.Get();
}

bool ZombieHuntState::IsISeeTarget(const Vector3& target) const {
    return _unit.IsTargetInAttackArea(target) &&
           GetSqrDistanceXZ(_unit.MyPosition(), target) <= _unit.SqTargetDetectDistance();
}

void ZombieHuntState::Chase(const Vector3& target) {
    // Worked out even during an attack, because the call also runs the scatter timer down.
    const Vector3 destination = GetTargetPos(target);
    if (_unit.IsActiveAttack()) {
        _unit.StopMove();
    } else if (_moveToPointDelay <= 0) {
        _unit.MoveTo(destination, target);
        _moveToPointDelay = POLL_INTERVAL;
    }
}

Vector3 ZombieHuntState::GetTargetPos(const Vector3& target) {
    const float radius = _unit.TargetSurroundingRadius();
    if (GetSqrDistanceXZ(_unit.MyPosition(), target) <= radius * radius)
        return target;
    if (_changeTargetPositionTimer <= 0) {
        _changeTargetPositionTimer = SCATTER_INTERVAL;
        // With a radius of 4 the scatter is 2.8 on each axis, and even the far corner is about
        // 3.96 from the target. A zombie that reaches its point is therefore inside the radius, if
        // the target stood still, and then heads for the target itself.
        const float scatter = radius * SCATTER_SHARE;
        _nextCashedPosition = target + Vector3{Random().Range(-scatter, scatter), 0, Random().Range(-scatter, scatter)};
    }
    CountDown(_changeTargetPositionTimer);
    return _nextCashedPosition;
}

void ZombieHuntState::Strike(const Vector3& target) {
    _unit.StopMove();
    _unit.LookTo(target);
    if (_currentCooldown > 0 || !_unit.IsReadyToStrike(target))
        return;
    _unit.BiteOrMeleeAttack(target);
    _unit.ResetTarget(_unit);
    _currentCooldown = _unit.AttackCooldown();
}

// A target in sight is dropped only when the timer has run out, which also rewinds it; one out of
// sight goes at once and leaves the timer alone. The state isn't left here: the next update that
// can act searches again.
void ZombieHuntState::ReviewTarget(const Vector3& target) {
    if (IsISeeTarget(target)) {
        if (_resetTargetTimer > 0)
            return;
        _resetTargetTimer = _unit.ResetTargetTime();
    }
    _unit.ResetTarget(_unit);
    _currentTarget = {};
}

} // namespace fenceline
