#pragma once

#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieStates.h"

namespace fenceline {

/// Picks a spot on the fence, walks up to it and keeps striking.
class ZombieAttackMainTargetState final : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Task<> FindPointAsync();
    void Approach();
    void Strike();

    Vector3 _mainTargetPos;
    float _currentCooldown = 0;
    float _changeMainTargetPosTimer = 0;
    float _moveToPointDelay = 0;
    bool _isCanUpdate = false; ///< The visit's first spot has been found.
    bool _isFindPoint = false; ///< Another is being looked for.
};

} // namespace fenceline
