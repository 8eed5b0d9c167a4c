#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Stage.h"

namespace fenceline {

/// Colours the edges of the world's picture, under the interface, while it is enabled.
class Vignette final : public Staged<Vignette, &Stage::vignettes> {
public:
    struct Authored {
        Color color = Color::Hex(0xe01020);
    };

    explicit Vignette(Authored authored) : _authored(authored) {}

    Color GetColor() const { return _authored.color; }
    /// From 0, unseen, to 1, which reaches the middle of the screen.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    Authored _authored;
    float _intensity = 0;
};

} // namespace fenceline
