/*
 * Splits an amount among icons and flies them to the counter of its currency, paying out a share
 * as each one lands. PlayFlyRewardAsync launches them at intervals through LaunchIcon, then waits
 * for the pending count in the shared Flight to reach zero. The icons' completion handlers lower
 * that count, after which the task delivers the remainder and reports the end. Init has to run
 * first, as it supplies both the counters and the source of icons.
 */
#include "Runtime/Gameplay/UI/Reward/RewardAnimationProvider.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/UI/Reward/IItemUI.h"
#include "Runtime/Gameplay/UI/Reward/IRewardTarget.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

#include <algorithm>

namespace fenceline {

namespace {
constexpr int DEFAULT_DISPLAY_COUNT = 10;
constexpr float LAUNCH_INTERVAL = 0.05f;
constexpr float SPRING_DISTANCE = 200; ///< Canvas units that an icon drops before it heads for the counter.
constexpr float LEG_DURATION = 0.5f;
constexpr float COMPLETION_DELAY = 0.5f;
} // namespace

/// Shared with the icons, which fly on even if the task that sent them is dropped.
struct RewardAnimationProvider::Flight {
    // A plain reference, so the counter has to outlive the icons in flight.
    IRewardTarget& receiver;
    std::function<void(int)> onAddAmount;
    Vector3 start;
    Vector3 end;
    int pendingIcons;

    void Deliver(int value) const {
        if (onAddAmount)
            onAddAmount(value);
        receiver.PlayReceive(value);
    }
};

void RewardAnimationProvider::Init(IItemGenerator& itemGenerator, std::vector<IRewardTarget*> targets) {
    _itemGenerator = &itemGenerator;
    _targets = std::move(targets);
}

Task<> RewardAnimationProvider::PlayFlyRewardAsync(int amount, CurrencyType currencyType, Vector3 startScreenPoint,
                                                   int maxDisplayCount, std::function<void(int)> onAddAmount,
                                                   std::function<void()> onCompleted) {
    const auto target = std::ranges::find(_targets, currencyType, &IRewardTarget::GetCurrencyType);
    if (target == _targets.end())
        co_return;
    IRewardTarget& receiver = **target;

    // No icon is worth less than 1, and an amount of zero or less sends none. With 23 and a limit
    // of 10, ten icons carry 2 each and the remaining 3 are delivered after the last landing.
    const int iconCount = std::clamp(amount, 0, maxDisplayCount > 0 ? maxDisplayCount : DEFAULT_DISPLAY_COUNT);
    const auto flight =
        std::make_shared<Flight>(Flight{receiver, std::move(onAddAmount), GetTransform().ToLocal(startScreenPoint),
                                        GetTransform().ToLocal({receiver.MyPosition(), 0}), iconCount});
    for (int i = 0; i < iconCount; ++i) {
        LaunchIcon(flight, amount / iconCount);
        co_await Delay(LAUNCH_INTERVAL);
    }
    co_await WaitUntil([&] { return flight->pendingIcons <= 0; });

    // The check on iconCount also keeps the modulo from dividing by zero.
    if (const int remainder = iconCount > 0 ? amount % iconCount : 0; remainder > 0)
        flight->Deliver(remainder);
    co_await Delay(COMPLETION_DELAY);
    if (onCompleted)
        onCompleted();
    receiver.PlayReceiveCompleted();
}

void RewardAnimationProvider::LaunchIcon(const std::shared_ptr<Flight>& flight, int value) {
    IItemUI& icon = _itemGenerator->GetCurrencyItem(GetTransform(), flight->receiver.GetCurrencyType());
    icon.Init();
    Transform& rect = icon.GetRect();
    rect.SetLocalPosition(flight->start);

    // With y fixed at -1 the vector is never zero, and the drop stays within 45 degrees of
    // straight down.
    const Vector3 spring = Normalized(Vector3{Random().Range(-1.0f, 1.0f), -1, 0}) * SPRING_DISTANCE;
    Sequence{*this}
        .Append(Tweens::LocalMove(rect, flight->start + spring, LEG_DURATION))
        .Append(Tweens::LocalMove(rect, flight->end, LEG_DURATION))
        .OnComplete([flight, value, &icon] {
            flight->Deliver(value);
            // Lowered only after the share is paid, so the waiting task can't deliver the
            // remainder ahead of it.
            --flight->pendingIcons;
            icon.Reclaim();
        });
}

} // namespace fenceline
