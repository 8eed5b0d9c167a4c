/*
 * Places an arrow on the screen and bounces it with a chain of four moves. PlayVerticalPointer and
 * Hide both kill the running sequence, whose kill handler puts the arrow back at its origin, so
 * the next bounce starts from there.
 */
#include "Runtime/Gameplay/UI/Tutorial/TutorialArrow.h"

#include "Engine/Tween/Tweens.h"

namespace fenceline {

Tween TutorialArrow::Bounce(Transform& arrow, float depth, float duration) {
    const Sequence bounce{arrow.Object()};
    // Each leg takes a quarter of the time: a duration of 2 seconds gives four legs of 0.5.
    for (const float height : {-depth, 0.0f, -depth, 0.0f})
        bounce.Append(Tweens::LocalMove(arrow, Tweens::Axis::Y, height, duration / 4));
    return bounce.OnKill([&arrow] { arrow.SetLocalPosition({}); });
}

void TutorialArrow::PlayVerticalPointer(float duration) {
    _sequence.Kill();
    _sequence = Bounce(_arrow.GetTransform(), 150, duration);
}

void TutorialArrow::PointerSetScreenPosition(const Vector3& screenPos) const {
    GetTransform().SetPosition({screenPos.x, screenPos.y, 0});
}

void TutorialArrow::Hide() const {
    _arrow.SetActive(false);
    _sequence.Kill();
}

} // namespace fenceline
