/*
 * Holds the arrow's view, the token source of its running routine and its current tween, which
 * showing and hiding share.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

/// An arrow that bounces over a point of the world.
class TutorialArrow3D final : public Component {
public:
    struct Authored {
        // Must be set, as the constructor dereferences it without a check.
        Transform* arrowView = nullptr;
    };
    explicit TutorialArrow3D(Authored authored) : _arrowView(*authored.arrowView) {}

    void Show(const Vector3& worldPos, bool isLoop);
    void Hide();
    void PlayArrowAnimation(float duration);
    void EnableArrowView(bool isActive) const;

private:
    // The arrow stays unseen until the first `Show`.
    void OnCreate() override { Hide(); }
    Task<> ShowRoutine(Vector3 worldPos, bool isLoop, CancellationToken token);

    Transform& _arrowView;
    CancellationSource _animationRoutine;
    Tween _sequence;
};

} // namespace fenceline
