#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

class CanvasGroup;

/// Stands a fixed panel on the battlefield's near edge as the map is panned, so that what is aimed at the battlefield
/// lies over the yard no more than its `overhang`. Under the top row it comes down by up to that much, and it hides, and
/// lets touches through, only once that isn't enough.
class FieldEdgeAnchor final : public UIComponent {
public:
    struct Authored {
        Vector3 fieldEdge;      ///< The world point under the panel's bottom edge.
        float gap = 0;          ///< Between that point and the panel. Lengths are in the parent's units.
        float lowest = 0;       ///< Of its bottom edge, from the bottom of its parent: clear of the bottom row.
        float topClearance = 0; ///< How far the top row reaches down.
        /// How far it may come down below the edge, to stay in sight when the battlefield's strip is short.
        float overhang = 0;
        CanvasGroup* group = nullptr;
    };

    explicit FieldEdgeAnchor(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
