/*
 * Runs one looping tween whose value is the number of seconds into a cycle, and works out the
 * badge's whole pose from that number alone. No step depends on the one before, so starting again
 * from 0 needs no reset.
 */
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace fenceline {

namespace {

constexpr float HOLD = 0.3f;  ///< Seconds for which the icon stays tilted.
constexpr float REST = 0.01f; ///< Seconds between the nod and the ring.
constexpr float SWELL = 0.05f;
constexpr float TILT = 20;

/// How far a movement that begins at `start` has come.
float Progress(float seconds, float start, float duration) {
    return Evaluate(Ease::OutQuad, InverseLerp(start, start + duration, seconds));
}

} // namespace

void SimpleAlert::OnCreate() {
    const float cycle = _authored.duration + HOLD + REST;
    _animTween = Tweens::Value(*this, 0, cycle, cycle, [this](float seconds) { ShowCycleAt(seconds); })
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::FOREVER)
                     .SetAutoKill(false)
                     .Pause();
    ShowCycleAt(0);
    _isPlaying = false;
}

void SimpleAlert::TryStartAnimation() {
    // A repeated start is ignored, so it does not throw a running cycle back to 0.
    if (!std::exchange(_isPlaying, true))
        _animTween.Restart();
}

void SimpleAlert::TryStopAnimation() {
    if (std::exchange(_isPlaying, false))
        _animTween.Pause();
}

void SimpleAlert::ShowCycleAt(float seconds) const {
    const float duration = _authored.duration;
    const float returnStart = 0.3f * duration + HOLD;
    // Going minus coming back: up to 1, a hold, then down to 0. With a duration of 1.2 the icon
    // swells until 0.36 s and starts back at 0.66 s.
    const auto thereAndBack = [&](float share) {
        return Progress(seconds, 0, share * duration) - Progress(seconds, returnStart, share * duration);
    };
    _authored.statusIcon->SetLocalScale(1 + SWELL * thereAndBack(0.3f));
    _authored.statusIcon->SetLocalRotation(AngleAxis(TILT * thereAndBack(0.2f), FORWARD));

    // With 1.2 this is 0.91 s, one `REST` after the tilt has ended at 0.9, and the ring finishes
    // at 1.51, just as the cycle does.
    const float ringStart = 0.5f * duration + HOLD + REST;
    const float spread = Progress(seconds, ringStart, 0.5f * duration);
    Image& ring = *_authored.iconBG;
    ring.SetEnabled(seconds >= ringStart);
    ring.GetTransform().SetLocalScale(1 + spread);
    ring.SetAlpha(0.5f * (1 - spread));
}

} // namespace fenceline
