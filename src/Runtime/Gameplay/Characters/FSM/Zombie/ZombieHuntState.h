#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieStates.h"

namespace fenceline {

/// Runs down a survivor for as long as one is in sight.
class ZombieHuntState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { _currentTarget = {}; }

private:
    ITarget* FindTarget();
    bool IsISeeTarget(const Vector3& target) const;
    void Chase(const Vector3& target);
    /// From afar, a point scattered round the target, so that a pack fans out.
    Vector3 GetTargetPos(const Vector3& target);
    void Strike(const Vector3& target);
    /// Lets go of a target that is out of sight, and now and then of one that isn't.
    void ReviewTarget(const Vector3& target);

    Handle<ITarget> _currentTarget;
    Vector3 _nextCashedPosition;
    float _currentCooldown = 0;
    float _changeTargetPositionTimer = 0;
    float _resetTargetTimer = 0;
    float _moveToPointDelay = 0;
};

} // namespace fenceline
