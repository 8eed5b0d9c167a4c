#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Hangs a fixed panel from a world point as the map is panned up and down, so that it keeps its place among what the
/// world shows there. It stays between the HUD's rows: under the top row once the point has risen past it, and over
/// the bottom row once the point has sunk below it.
class FieldEdgeAnchor final : public UIComponent {
public:
    struct Authored {
        Vector3 hangsFrom;      ///< The world point that the panel's top edge hangs from.
        float lowest = 0;       ///< Of its bottom edge, from the bottom of its parent: clear of the bottom row.
        float topClearance = 0; ///< How far the top row reaches down. Lengths are in the parent's units.
        float topShare = 0;     ///< Of the parent's height, also kept clear at the top: the corner of a window.
    };

    explicit FieldEdgeAnchor(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
