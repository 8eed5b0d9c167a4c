#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Characters/FSM/State.h"

#include <optional>

namespace fenceline {

class Zombie;

/// What the zombie's states have in common.
class ZombieState : public UnitState<Zombie> {
public:
    using UnitState::UnitState;

protected:
    // The transitions.
    void WaitShort();
    void WaitLong();
    void Hunt();
    void AttackMainTarget();
    void Wander();
    void Die();

    /// Switches to the die state if the zombie is dead, and says so.
    bool TryDie();
    void LookAlongMotion();
};

class ZombiePrepareState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override { WaitShort(); }
};

/// Stands for the zombie's `NextWaitTime`, with a look round for survivors every second.
class ZombieWaitState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _timer = 0;
    float _detectTargetTimer = 0;
};

/// Roams the base once the fence is down.
class ZombieWanderState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { _targetPoint.reset(); }

private:
    static constexpr float STOP_DISTANCE_TO_POINT = 3;

    Task<> FindPointAsync();

    std::optional<Vector3> _targetPoint;
};

class ZombieStunnedState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override;
};

/// Lasts until the zombie is back in its pool.
class ZombieDieState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
};

/// There is no way out of this one.
class ZombieMoveForwardOutOfZoneState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override { LookAlongMotion(); }
    void OnExit() override;
};

} // namespace fenceline
