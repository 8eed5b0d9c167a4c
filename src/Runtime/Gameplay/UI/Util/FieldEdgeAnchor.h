#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

class CanvasGroup;

/// Hangs a fixed panel from a world point behind the battlefield's near edge as the map is panned, so that whatever is
/// pressed on it lies off the battlefield. Under the top row it may come down by up to its `overhang`; it hides, and
/// lets touches through, once that isn't enough, or once it would have to rise over the edge to stay above the bottom
/// row.
class FieldEdgeAnchor final : public UIComponent {
public:
    struct Authored {
        Vector3 fieldEdge;      ///< The world point over the panel's top edge.
        float gap = 0;          ///< Between that point and the panel. Lengths are in the parent's units.
        float above = 0;        ///< How far what the panel holds reaches above its top edge.
        float lowest = 0;       ///< Of its bottom edge, from the bottom of its parent: clear of the bottom row.
        float topClearance = 0; ///< How far the top row reaches down.
        float topShare = 0;     ///< Of the parent's height, also kept clear at the top: the corner of a window.
        float overhang = 0;     ///< How far it may come down below where it hangs, to stay clear of the top row.
        CanvasGroup* group = nullptr;
    };

    explicit FieldEdgeAnchor(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
