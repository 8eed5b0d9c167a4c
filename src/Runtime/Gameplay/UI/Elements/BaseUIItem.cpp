/*
 * Bounces an element between a tiny and its full scale. Hiding deactivates it only after the
 * bounce.
 */
#include "Runtime/Gameplay/UI/Elements/BaseUIItem.h"

#include "Engine/Tween/Tweens.h"

namespace fenceline {

namespace {
constexpr float SHRUNK_SCALE = 0.01f;
}

Task<> BaseUIItem::ShowAsync(float duration) { return BounceAsync(SHRUNK_SCALE, 1, duration); }

Task<> BaseUIItem::HideAsync(float duration, std::function<void()> onCompleted) {
    co_await BounceAsync(1, SHRUNK_SCALE, duration);
    Hide();
    if (onCompleted)
        onCompleted();
}

Task<> BaseUIItem::BounceAsync(float from, float to, float duration) {
    Show();
    GetTransform().SetLocalScale(from);
    // Killing the tween restores full scale, so an element that shrank to 0.01 isn't still tiny at
    // the next plain `Show`.
    co_await Tweens::Scale(GetTransform(), to, duration).SetEase(Ease::InOutBounce).OnKill([this] {
        GetTransform().SetLocalScale(1);
    });
}

} // namespace fenceline
