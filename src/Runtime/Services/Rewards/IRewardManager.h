#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// Every coin that the game grants goes through here.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;

    /// Credits at once, and shows the sum at a point of the world.
    virtual void AddCoin(int amount, const Vector3& point) = 0;
    /// Shows the sum and flies a coin to the counter; the wallet rises when it lands. `isConvertToScreenPoint` is true
    /// for a point of the world and false for a point of the screen.
    virtual void AddCoinWithFlyAnimation(int amount, const Vector3& startPoint, bool isConvertToScreenPoint) = 0;
    /// Credits the coins still in flight now; their landing then adds nothing.
    virtual void SaveBufferCurrency() = 0;
};

} // namespace fenceline
