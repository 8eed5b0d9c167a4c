#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

class Image;

/// A badge that nods and sends out a ring, over and over, while its object is active.
class SimpleAlert final : public Component {
public:
    struct Authored {
        Image* iconBG = nullptr; ///< The ring.
        Transform* statusIcon = nullptr;
        float duration = 1.2f; ///< Seconds of movement in a cycle; the pauses add 0.31.
    };

    explicit SimpleAlert(Authored authored) : _authored(authored) {}

    void TryStartAnimation();
    void TryStopAnimation();

private:
    void OnCreate() override;
    void OnEnable() override { TryStartAnimation(); }
    void OnDisable() override { TryStopAnimation(); }
    void ShowCycleAt(float seconds) const;

    Authored _authored;
    bool _isPlaying = false;
    Tween _animTween;
};

} // namespace fenceline
