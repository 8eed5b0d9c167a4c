#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Gameplay/Resources/CurrencyType.h"

#include <functional>

namespace fenceline {

class IRewardProvider {
public:
    virtual ~IRewardProvider() = default;

    /// Flies at most `maxDisplayCount` icons to the currency's counter. `onAddAmount` gets each share as it arrives,
    /// and the shares add up to `amount`. Either callback may be empty; with no such counter neither runs.
    virtual Task<> PlayFlyRewardAsync(int amount, CurrencyType currencyType, Vector3 startScreenPoint,
                                      int maxDisplayCount, std::function<void(int)> onAddAmount,
                                      std::function<void()> onCompleted) = 0;
};

} // namespace fenceline
