#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Shrinks a layer of the HUD that covers its parent on screens shorter than 9:16, so that its panels and windows take
/// the same share of the height as on 9:16, and enlarges the layer's rectangle by as much: what hangs from an edge of
/// the layer stays at that edge of the parent. A tablet's canvas units are larger than a phone's, so the text keeps the
/// size that it has on a phone.
class HudScaler final : public UIComponent {
public:
    struct Authored {
        bool isBelowNotch = false; ///< Whether the layer's top edge keeps below the safe area's top.
    };

    /// Canvas units of the screen to one of the HUD's, at a canvas of that height.
    static float ScaleAt(float screenHeight);
    /// The same at the screen's height now.
    static float Current();

    HudScaler() = default;
    explicit HudScaler(Authored authored) : _authored(authored) {}

    void OnFrame() override;

private:
    void OnCreate() override { OnFrame(); }

    Authored _authored;
    Vector2 _screenSize;
    float _unsafeTop = -1;
};

} // namespace fenceline
