#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

/// Slides a canvas in the world along its parent's x axis, towards the screen's middle, so that it keeps clear of a
/// strip along the screen's right edge where a column of the HUD hangs: a label on the gate, when the map is panned so
/// far that the gate comes under the column.
class ScreenEdgeClearance final : public Component {
public:
    struct Authored {
        float halfWidth = 0; ///< Of what it shows, in its parent's units.
        float reach = 0;     ///< The furthest it slides from where it was put.
        float strip = 0;     ///< The strip's width, in the HUD's units, which a short screen draws smaller.
        float designHeight = 0;
    };

    explicit ScreenEdgeClearance(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    void OnCreate() override;

    Authored _authored;
    Vector3 _home;
};

} // namespace fenceline
