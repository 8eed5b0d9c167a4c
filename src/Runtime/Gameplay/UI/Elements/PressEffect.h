#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace fenceline {

/// The little swell of a pressed button. It sits beside the engine's button.
class PressEffect final : public Component {
public:
    struct Authored {
        bool isIgnorePressButton = false; ///< Set when something else calls `OnPress`, so that a tap swells once.
    };

    explicit PressEffect(Authored authored) : _authored(authored) {}

    void OnPress();

private:
    void OnCreate() override;

    Authored _authored;
    Tween _tween;
};

} // namespace fenceline
