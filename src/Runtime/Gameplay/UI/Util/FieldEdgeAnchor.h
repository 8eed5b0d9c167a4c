#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

class CanvasGroup;

/// Stands a fixed panel on the battlefield's near edge as the map is panned, so that what is aimed at the battlefield
/// never lies over the yard. It hides, and lets touches through, while the top row would cover it.
class FieldEdgeAnchor final : public UIComponent {
public:
    struct Authored {
        Vector3 fieldEdge;      ///< The world point under the panel's bottom edge.
        float gap = 0;          ///< Canvas units between that point and the panel.
        float lowest = 0;       ///< Of its bottom edge, from the bottom of its parent: clear of the bottom row.
        float topClearance = 0; ///< How far the top row reaches down.
        CanvasGroup* group = nullptr;
    };

    explicit FieldEdgeAnchor(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

/// Hides a canvas in the world while its top edge is under the top row, which shows the same thing.
class TopRowClearance final : public Component {
public:
    struct Authored {
        float halfHeight = 0; ///< Of the canvas, in world units.
        float topClearance = 0;
    };

    explicit TopRowClearance(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
