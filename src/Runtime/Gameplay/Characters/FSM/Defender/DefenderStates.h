#pragma once

#include "Runtime/Gameplay/Characters/FSM/SurvivorState.h"

namespace fenceline {

/// The crossroads: every other state comes back here to have the next one chosen.
class DefenderWaitState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _waitTimer = 0;
};

class DefenderMoveToAttackPointState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;

private:
    Task<> MoveToAttackPositionProcessAsync();
};

/// Stands at its point until there is a zombie to aim at.
class DefenderFindTargetState final : public SurvivorTargetingState {
public:
    using SurvivorTargetingState::SurvivorTargetingState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { _currentTarget = {}; }
};

class DefenderAttackTargetState final : public SurvivorFiringState {
public:
    using SurvivorFiringState::SurvivorFiringState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void Wait();

    float _timeFromLastAttack = 0; ///< Not counting the cooldown.
};

/// The victory march. The survivor stays where it ends.
class DefenderMoveToEvilSourceState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Vector3 _targetPoint;
    float _sqDist = 0;
};

class DefenderDieState final : public SurvivorDieState {
public:
    using SurvivorDieState::SurvivorDieState;
};

} // namespace fenceline
