#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Draws a layer of the HUD smaller on a screen shorter than the one that it is laid out for, so that its panels take
/// the same share of the height, and enlarges the layer's rectangle by as much: what hangs from an edge of the layer
/// stays at that edge of the parent. A tablet's canvas units are larger than a phone's, so the text keeps the size that
/// it has on a phone.
class HudScaler final : public UIComponent {
public:
    struct Authored {
        float designHeight = 0;  ///< The canvas's height at which the layer is drawn at full size.
        float smallestScale = 0; ///< What follows the world, such as a lock button, stays big enough for a thumb.
    };

    explicit HudScaler(Authored authored) : _authored(authored) {}

    void OnFrame() override;

private:
    void OnCreate() override { OnFrame(); }

    Authored _authored;
    Vector2 _screenSize;
};

} // namespace fenceline
