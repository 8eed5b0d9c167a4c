/*
 * Builds the stock tweens for items and buttons. The hit tweens are handed out paused and
 * replayable, while the others are returned without a pause.
 */
#include "Runtime/Util/Extensions/TweenExtensions.h"

#include "Engine/Scene/SceneObject.h"

namespace fenceline::TweenExtensions {

namespace {

constexpr float SHOW_TIME = 0.2f;

// Without auto-kill off, a tween would be gone after its first run and couldn't be restarted.
Tween Replayable(const Tween& tween) { return tween.SetEase(Ease::Linear).SetAutoKill(false).Pause(); }

} // namespace

Tween ShakeItemTween(Transform& root) {
    return Replayable(Tweens::ShakePosition(root, {0.018f, 0, 0}, 0.4f, 13, false)).OnComplete([&root] {
        // Puts the item back at its exact local origin, so repeated shakes can't make it drift.
        root.SetLocalPosition({});
    });
}

Tween PunchItemTween(Transform& root) {
    return Replayable(Tweens::PunchScale(root, Vector3{1.05f}, 0.3f, 2, 0.2f)).OnComplete([&root] {
        root.SetLocalScale(1);
    });
}

Tween Show(Transform& transform) {
    transform.Object().SetActive(true);
    transform.SetLocalScale(0);
    return Tweens::Scale(transform, 1, SHOW_TIME).SetEase(Ease::OutBack);
}

Tween Hide(Transform& transform, Tween::Callback callback) {
    // A caller's own callback replaces the deactivation, so the object then stays active at scale
    // 0.
    if (!callback)
        callback = [&transform] { transform.Object().SetActive(false); };
    return Tweens::Scale(transform, 0, SHOW_TIME).SetEase(Ease::InBack).OnComplete(std::move(callback));
}

Tween ButtonScalingYoyo(Transform& transform, float scale, float duration, bool notKill) {
    transform.SetLocalScale(1);
    // Half the duration goes to each direction of the yoyo.
    return Tweens::Scale(transform, scale, duration * 0.5f)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
        .SetAutoKill(!notKill);
}

void KillActive(const Tween& tween) {
    // Completing must come first, as a killed tween can't jump to its end.
    tween.Complete();
    tween.Kill();
}

} // namespace fenceline::TweenExtensions
