#pragma once

#include "Runtime/Gameplay/Characters/FSM/SurvivorState.h"

namespace fenceline {

class IOrderSlot;

class SurvivorWaitState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _waitTimer = 0;
    bool _isNeedBuyProduct = false;
};

/// Queues at a customer slot for a weapon or for ammunition.
class SurvivorBuyProductState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override { TryDie(); }

private:
    Task<> BuyWeaponAsync();
    Task<IOrderSlot*> FindFreeCustomerSlotAsync();
};

/// With nothing to shoot at, it goes up to the fence.
class MoveToGatheringPointState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Vector3 _myTargetGatheringPoint;
};

/// Closes in on a zombie, from cover if its weapon reaches.
class SurvivorHuntState final : public SurvivorTargetingState {
public:
    using SurvivorTargetingState::SurvivorTargetingState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { DropTarget(); }

private:
    struct AttackSpot {
        Vector3 point;
        float radius;
    };
    AttackSpot GetAttackSpot(const Vector3& target) const;

    float _moveToPointDelay = 0;
};

class SurvivorAttackState final : public SurvivorFiringState {
public:
    using SurvivorFiringState::SurvivorFiringState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    bool IsInRange(const ITarget* target) const;

    bool _isResetTimerWork = false; ///< From the visit's first shot.
};

class SurvivorLeftBattleFieldState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override;
};

class SurvivorStunnedState final : public SurvivorState {
public:
    using SurvivorState::SurvivorState;
    void OnEnter() override;
    void OnUpdate() override { TryDie(); }
};

} // namespace fenceline
