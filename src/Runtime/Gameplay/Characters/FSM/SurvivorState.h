#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Characters/FSM/State.h"

namespace fenceline {

class Survivor;

/// Where either of the survivor's brains ends. It lasts until the survivor is back in its pool.
class SurvivorDieState : public UnitState<Survivor> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
};

/// What the states of the survivor's two brains have in common.
class SurvivorState : public UnitState<Survivor> {
public:
    using UnitState::UnitState;

protected:
    /// Long enough to make a round through the wait state take a frame or two.
    static constexpr float WAIT_TIME = 0.01f;

    /// Switches to the die state if the survivor is dead, and says so.
    bool TryDie();
    float SqDistanceTo(const Vector3& point) const;
};

/// A state that keeps its eye on one zombie.
class SurvivorTargetingState : public SurvivorState {
public:
    using SurvivorState::SurvivorState;

protected:
    /// Null once the zombie has died, even if its pool has handed it out again.
    ITarget* LiveTarget() const;
    /// Asks the survivor for a target unless the one in hand still lives.
    ITarget* KeepOrFindTarget();
    /// Both this state and the survivor forget it.
    void DropTarget();

    Handle<ITarget> _currentTarget;
};

/// A state that shoots.
class SurvivorFiringState : public SurvivorTargetingState {
public:
    using SurvivorTargetingState::SurvivorTargetingState;

protected:
    /// Attacks if the survivor faces the target and its last attack is over. Every `ResetTargetTime` it then drops
    /// the target, which spreads the survivors' fire over the horde.
    bool TryFireAt(ITarget& target);

    float _currentCooldown = 0;
    float _resetTargetTimer = 0; ///< Runs on from one visit to the next.
};

} // namespace fenceline
