/*
 * Gives the survivor's states their shared steps: the switch to death, and finding, keeping and
 * dropping a target. The firing step builds on the targeting ones, so a shot can end with both the
 * state and the survivor letting the target go.
 */
#include "Runtime/Gameplay/Characters/FSM/SurvivorState.h"

#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

void SurvivorDieState::OnEnter() {
    _unit.ResetTarget(_unit);
    _unit.StopMove();
}

bool SurvivorState::TryDie() {
    if (_unit.IsAlive())
        return false;
    SwitchState<SurvivorDieState>();
    return true;
}

float SurvivorState::SqDistanceTo(const Vector3& point) const { return GetSqrDistanceXZ(_unit.MyPosition(), point); }

ITarget* SurvivorTargetingState::LiveTarget() const {
    ITarget* target = _currentTarget.Get();
    return target && target->IsAlive() ? target : nullptr;
}

ITarget* SurvivorTargetingState::KeepOrFindTarget() {
    if (!LiveTarget())
        _currentTarget = _unit.TryFindTarget();
    return _currentTarget.Get();
}

void SurvivorTargetingState::DropTarget() {
    _unit.ResetTarget(_unit);
    _currentTarget = {};
}

// True means that an attack was made, not that the target is still held: with `_resetTargetTimer`
// run out, the handle is already empty on return.
bool SurvivorFiringState::TryFireAt(ITarget& target) {
    if (_unit.IsAttack() || !_unit.IsMinAngleToTarget(target.MyPosition(), Survivor::MIN_ANGLE))
        return false;
    _unit.Attack(target);
    _currentCooldown = _unit.AttackCooldown();
    if (_resetTargetTimer <= 0) {
        _resetTargetTimer = _unit.ResetTargetTime();
        DropTarget();
    }
    return true;
}

} // namespace fenceline
