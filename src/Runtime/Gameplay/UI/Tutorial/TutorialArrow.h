#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

/// An arrow that bounces over a point of the screen.
class TutorialArrow final : public Component {
public:
    struct Authored {
        SceneObject* arrow = nullptr;
    };
    explicit TutorialArrow(Authored authored) : _arrow(*authored.arrow) {}

    /// Dips `arrow` by `depth` twice in `duration` seconds. It is back at its origin however that ends.
    static Tween Bounce(Transform& arrow, float depth, float duration);

    void PlayVerticalPointer(float duration);
    void PointerSetScreenPosition(const Vector3& screenPos) const;
    void Show() const { _arrow.SetActive(true); }
    void Hide() const;

private:
    SceneObject& _arrow;
    Tween _sequence;
};

} // namespace fenceline
