#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Hides a canvas in the world while its top edge is under the top row, which shows the same thing.
class TopRowClearance final : public Component {
public:
    struct Authored {
        float halfHeight = 0;   ///< Of the canvas, in world units.
        float topClearance = 0; ///< In the HUD's units, which a short screen draws smaller.
    };

    explicit TopRowClearance(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
