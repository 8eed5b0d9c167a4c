/*
 * Declares the component that picks a counter by currency and sends icons to it. Init hands over
 * the icon source and the counters, which are held by plain pointer and not owned, so they have to
 * outlive their use here.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/Reward/IRewardProvider.h"

#include <memory>
#include <vector>

namespace fenceline {

class IItemGenerator;
class IRewardTarget;

/// Flies currency icons, as its own children, to their counters.
class RewardAnimationProvider final : public Component, public IRewardProvider {
public:
    void Init(IItemGenerator& itemGenerator, std::vector<IRewardTarget*> targets);

    Task<> PlayFlyRewardAsync(int amount, CurrencyType currencyType, Vector3 startScreenPoint, int maxDisplayCount,
                              std::function<void(int)> onAddAmount, std::function<void()> onCompleted) override;

private:
    struct Flight;

    void LaunchIcon(const std::shared_ptr<Flight>& flight, int value);

    IItemGenerator* _itemGenerator = nullptr;
    // Searched from the front, so the first counter of a currency is the one used.
    std::vector<IRewardTarget*> _targets;
};

} // namespace fenceline
