#pragma once

#include "Engine/Rendering/Vignette.h"

namespace fenceline {

/// Reddens the edges of the screen while the fence is close to falling.
class ScreenDamageVfxController final : public Component {
public:
    struct Authored {
        Vignette* vignette = nullptr;
    };

    explicit ScreenDamageVfxController(Authored authored) : _vignetteComponent(*authored.vignette) {}

    void SetVignetteVfxValue(float normValue) {
        _vignetteComponent.SetEnabled(normValue > 0);
        _vignetteComponent.SetIntensity(normValue);
    }

private:
    void OnCreate() override { SetVignetteVfxValue(0); }

    Vignette& _vignetteComponent;
};

} // namespace fenceline
