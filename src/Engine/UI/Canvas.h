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
///
/// A canvas inside another's tree is drawn, and takes touches, in its own place among the canvases rather than in
/// its parent's. Otherwise the elements above it hold it as they hold a plain child: it fades with their groups, is
/// clipped by those that clip their children and cut by their inverse masks, lets touches through where they do, and
/// hides with the canvas that holds it.
class Canvas final : public UIComponent {
public:
    struct Authored {
        CanvasSpace space = CanvasSpace::Overlay;
        /// Higher is on top. Every overlay is above every canvas in the world, except one that `isAmongOverlays`.
        int sortOrder = 0;
        /// For a canvas in the world: drawn among the overlays by its `sortOrder`, over those lower in the order, as a
        /// label that the interface may pass under. It still takes no touches.
        bool isAmongOverlays = false;
    };

    /// What the groups and canvases that hold a canvas pass down to it.
    struct FromAbove {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool isShown = true; ///< False once one of the canvases that hold it is disabled.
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
    /// Whether it is drawn in the overlays' order: an overlay, or a canvas in the world that is among them.
    bool IsAmongOverlays() const { return _authored.space == CanvasSpace::Overlay || _authored.isAmongOverlays; }
    FromAbove Inherited() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Authored _authored;
};

} // namespace fenceline
