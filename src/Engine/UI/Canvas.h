#pragma once

#include "Engine/UI/RectTransform.h"

#include <span>

namespace fenceline {

enum class CanvasSpace {
    Overlay, ///< Covers the screen, over the world. Its rectangle is the screen's.
    World,   ///< Stands in the world at its object's position and scale, facing the camera. It takes no touches.
};

/// The root of a tree of interface elements, drawn parents first and in sibling order. `SetEnabled(false)` hides the
/// tree and lets touches through, while its objects stay active.
class Canvas final : public UIComponent {
public:
    struct Authored {
        CanvasSpace space = CanvasSpace::Overlay;
        int sortOrder = 0; ///< Higher is on top. Every overlay is above every canvas in the world.
    };

    Canvas() = default;
    explicit Canvas(Authored authored) : _authored(authored) {}

    /// The enabled ones, from the bottom up.
    static std::span<Canvas* const> All();
    /// The topmost graphic of any canvas that catches a touch at that point of the screen, or null.
    static Graphic* TopHit(Vector2 point);
    static bool IsOverInterface(Vector2 point) { return TopHit(point) != nullptr; }

    /// Appends this canvas's graphics that catch a touch at that point, topmost first.
    void Raycast(Vector2 point, std::vector<Graphic*>& hits) const;

    CanvasSpace Space() const { return _authored.space; }
    int SortOrder() const { return _authored.sortOrder; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Authored _authored;
};

} // namespace fenceline
