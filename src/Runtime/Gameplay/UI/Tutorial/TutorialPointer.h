#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

class Text;

/// The tutorial's hand. It taps and holds in real time, so it keeps moving in slow motion.
class TutorialPointer final : public Component {
public:
    struct Authored {
        Transform* pointerFlipRoot = nullptr; ///< At the fingertip. Its scale mirrors the hand, its position shifts it.
        SceneObject* pointerView = nullptr;
        SceneObject* circleImage = nullptr;     ///< The ring of a hold.
        SceneObject* infinityPointer = nullptr; ///< A second hand that moves by itself.
        Text* pointerMsg = nullptr;
        float clickDuration = 0.5f;
        float holdDuration = 1.7f;
    };
    explicit TutorialPointer(Authored authored) : _authored(authored) {}

    /// Both answer how many seconds they take. `rotation` is in Euler degrees.
    float PlayClick(const Vector3& rotation);
    float PlayHold();
    void PlayInfinityAnimation(const Vector3& screenPos) const;
    void MoveBetweenPoints(const Vector3& pointA, const Vector3& pointB, float duration);
    void MoveBetweenPointsUnscaled(const Vector3& pointA, const Vector3& pointB, float duration);

    void Show() const;
    void Hide() const;
    bool IsShown() const;
    void CircleEnable(bool isActive) const;
    void InfinityEnable(bool isActive) const;

    void PointerSetScreenPosition(const Vector3& screenPos) const;
    void PointerSetScreenLocalPosition(const Vector3& screenPos) const { PointerSetScreenPosition(screenPos); }
    void SetIconCenterOffset(Vector2 offset) const;
    /// On the screen, offset included.
    Vector2 Fingertip() const { return Vector2{_authored.pointerFlipRoot->Position()}; }

    void SetMessage(std::string_view msg) const;
    void ClearMsg() const { SetMessage({}); }

    void ResetInvertPointerSprite() const { _authored.pointerFlipRoot->SetLocalScale(1); }
    void FlipSpriteX() const { Flip(&Vector3::x); }
    void FlipSpriteY() const { Flip(&Vector3::y); }

private:
    void OnCreate() override;
    void Flip(float Vector3::* axis) const;
    void PauseHold() const;

    Authored _authored;
    Tween _clickTween;
    Tween _holdTween;
    Tween _moveBtwSequence;
};

} // namespace fenceline
