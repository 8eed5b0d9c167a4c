/*
 * Animates the tutorial's hand: a click, a hold with a ring, and a move between two points.
 * OnCreate builds the click and hold tweens once and parks them, and PlayClick and PlayHold
 * restart them. Both scale the same hand, so each play method pauses the other's tween first. The
 * move shifts the whole pointer and depends on its end points, so it is built anew each time.
 */
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"

namespace fenceline {
namespace {

constexpr float PRESSED_SCALE = 0.7f;

} // namespace

void TutorialPointer::OnCreate() {
    Transform& hand = _authored.pointerView->GetTransform();
    Transform& ring = _authored.circleImage->GetTransform();
    // Without auto-kill a finished tween survives, which lets the play methods restart it.
    const auto shelve = [](const Tween& tween) { return tween.SetUnscaledTime().SetAutoKill(false).Pause(); };

    const float click = _authored.clickDuration;
    // The shares 0.3, 0.1 and 0.6 add up to 1, so PlayClick can return clickDuration as the full
    // length. At 0.5 seconds the press takes 0.15, the rest 0.05 and the release 0.3.
    _clickTween = shelve(Sequence{*this}
                             .Append(Tweens::Scale(hand, PRESSED_SCALE, click * 0.3f).SetEase(Ease::InSine))
                             .AppendInterval(click * 0.1f)
                             .Append(Tweens::Scale(hand, 1, click * 0.6f)));

    const float hold = _authored.holdDuration;
    // These shares add up to 1 as well. At 1.7 seconds the ring shows from 0.51 to 1.53, while the
    // hand stays pressed.
    _holdTween = shelve(Sequence{*this}
                            .Append(Tweens::Scale(hand, PRESSED_SCALE, hold * 0.3f))
                            .AppendCallback([this] { CircleEnable(true); })
                            .Append(Tweens::Scale(ring, 1.2f, hold * 0.1f))
                            .AppendInterval(hold * 0.5f)
                            .AppendCallback([this, &ring] {
                                // Back to 1 before it is hidden, so that the ring grows again on
                                // the next hold.
                                ring.SetLocalScale(1);
                                CircleEnable(false);
                            })
                            .Append(Tweens::Scale(hand, 1, hold * 0.1f)));
}

float TutorialPointer::PlayClick(const Vector3& rotation) {
    _authored.pointerView->GetTransform().SetLocalRotation(FromEuler(rotation));
    PauseHold();
    _clickTween.Restart();
    return _authored.clickDuration;
}

float TutorialPointer::PlayHold() {
    _clickTween.Pause();
    PauseHold();
    _holdTween.Restart();
    return _authored.holdDuration;
}

void TutorialPointer::PlayInfinityAnimation(const Vector3& screenPos) const {
    PointerSetScreenPosition(screenPos);
    InfinityEnable(true);
}

void TutorialPointer::MoveBetweenPoints(const Vector3& pointA, const Vector3& pointB, float duration) {
    PointerSetScreenPosition(pointA);
    _moveBtwSequence.Kill();
    _moveBtwSequence = Tweens::Move(GetTransform(), {pointB.x, pointB.y, 0}, duration);
}

void TutorialPointer::MoveBetweenPointsUnscaled(const Vector3& pointA, const Vector3& pointB, float duration) {
    MoveBetweenPoints(pointA, pointB, duration);
    _moveBtwSequence.SetUnscaledTime();
}

void TutorialPointer::Show() const { _authored.pointerView->SetActive(true); }

void TutorialPointer::Hide() const {
    _clickTween.Pause();
    PauseHold();
    _moveBtwSequence.Kill();
    _authored.pointerView->SetActive(false);
    // Show brings back only the main hand; the second one needs InfinityEnable or
    // PlayInfinityAnimation.
    InfinityEnable(false);
}

bool TutorialPointer::IsShown() const { return _authored.pointerView->IsActive(); }

void TutorialPointer::CircleEnable(bool isActive) const { _authored.circleImage->SetActive(isActive); }

void TutorialPointer::InfinityEnable(bool isActive) const { _authored.infinityPointer->SetActive(isActive); }

void TutorialPointer::PointerSetScreenPosition(const Vector3& screenPos) const {
    GetTransform().SetPosition({screenPos.x, screenPos.y, 0});
}

void TutorialPointer::SetIconCenterOffset(Vector2 offset) const {
    // Replaces the earlier offset instead of adding to it, and keeps the depth.
    _authored.pointerFlipRoot->SetLocalPosition({offset, _authored.pointerFlipRoot->LocalPosition().z});
}

void TutorialPointer::SetMessage(std::string_view msg) const { _authored.pointerMsg->SetText(msg); }

void TutorialPointer::Flip(float Vector3::* axis) const {
    Vector3 scale = _authored.pointerFlipRoot->LocalScale();
    // Set, not negated, so a second flip on the same axis leaves the hand mirrored.
    // ResetInvertPointerSprite undoes it.
    scale.*axis = -1;
    _authored.pointerFlipRoot->SetLocalScale(scale);
}

// A hold cut short would leave the hand pressed and the ring on show, so pausing it also restores
// both.
void TutorialPointer::PauseHold() const {
    _holdTween.Pause();
    _authored.pointerView->GetTransform().SetLocalScale(1);
    _authored.circleImage->GetTransform().SetLocalScale(1);
    CircleEnable(false);
}

} // namespace fenceline
