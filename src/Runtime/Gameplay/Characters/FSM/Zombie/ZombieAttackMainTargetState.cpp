/*
 * Brings the zombie to a spot near the main target and strikes from there. Entry starts an
 * asynchronous search for the spot, and until that ends the updates only check for death. After
 * that, the distance to the spot decides between approaching and striking, and a zombie held up
 * nearby searches again. A survivor detected on the way turns the visit into a hunt, and a dead
 * main target turns it into a wait.
 */
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieAttackMainTargetState.h"

#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

/// How often a zombie that is held up just short of its spot tries another.
constexpr float CHANGE_POINT_INTERVAL = 2;

} // namespace

void ZombieAttackMainTargetState::OnEnter() {
    if (_unit.MainTarget().IsAlive())
        StartProcess(FindPointAsync());
    else
        WaitLong();
}

void ZombieAttackMainTargetState::OnExit() {
    // Left set, this would let the next visit act on the old spot before its own has been found.
    _isCanUpdate = false;
    _isFindPoint = false;
}

Task<> ZombieAttackMainTargetState::FindPointAsync() {
    _mainTargetPos = co_await _unit.GetRandomPointNearMainTargetAsync(Visit());
    _isFindPoint = false;
    _isCanUpdate = true;
    _unit.MoveTo(_mainTargetPos, _mainTargetPos);
}

void ZombieAttackMainTargetState::OnUpdate() {
    if (TryDie() || !_isCanUpdate || !_unit.IsCanAttack())
        return;
    if (!_unit.MainTarget().IsAlive())
        return WaitLong();

    const float sqDistance = GetSqrDistanceXZ(_unit.MyPosition(), _mainTargetPos);
    if (sqDistance > Zombie::MAX_DIST_TO_MAIN_TARGET && _unit.IsDetectHumanTarget())
        return Hunt();
    // The old spot is about to be replaced, so movement, strikes and their timers rest until the
    // search ends.
    if (_isFindPoint)
        return;

    const bool isInReach = sqDistance <= _unit.SqAttackDistanceWithOffset();
    if (!isInReach && sqDistance < Zombie::MAX_DIST_TO_MAIN_TARGET &&
        TimeExtensions::IsTimeEnd(_changeMainTargetPosTimer, CHANGE_POINT_INTERVAL)) {
        _isFindPoint = true;
        StartProcess(FindPointAsync());
    }
    CountDown(_currentCooldown);
    CountDown(_moveToPointDelay);
    if (isInReach)
        Strike();
    else
        Approach();
}

void ZombieAttackMainTargetState::Approach() {
    if (_moveToPointDelay > 0)
        return;
    _unit.MoveTo(_mainTargetPos, _mainTargetPos);
    LookAlongMotion();
    _moveToPointDelay = POLL_INTERVAL;
}

void ZombieAttackMainTargetState::Strike() {
    _unit.StopMove();
    _unit.LookTo(_mainTargetPos);
    if (_currentCooldown > 0 || !_unit.IsReadyToStrike(_mainTargetPos))
        return;
    _unit.Attack(_mainTargetPos);
    _unit.ResetTarget(_unit);
    // The cooldown starts only with a real attack, so turning toward the spot doesn't use it up.
    _currentCooldown = _unit.AttackCooldown();
}

} // namespace fenceline
