#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Resources/CurrencyType.h"

namespace fenceline {

/// A counter of the HUD that icons fly to.
class IRewardTarget {
public:
    virtual ~IRewardTarget() = default;

    /// On the screen.
    virtual Vector2 MyPosition() const = 0;
    virtual CurrencyType GetCurrencyType() const = 0;
    virtual void PlayReceiveCompleted() = 0;
    virtual void PlayReceive(int value) = 0;
};

} // namespace fenceline
