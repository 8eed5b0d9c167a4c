#pragma once

#include "Engine/UI/Painter.h"

namespace fenceline {

class Canvas;
class InverseMask;
class RectTransform;
class Transform;

/// Draws every enabled canvas over the world. It expects the screen's viewport, premultiplied blending, and neither
/// depth test nor face culling.
class CanvasRenderer {
public:
    void Draw();

private:
    /// What an element takes over from its ancestors.
    struct Inherited {
        Painter::View view;
        Vector2 nudge; ///< In pixels: what has kept their pivots on whole pixels.
    };

    void DrawCanvas(const Canvas& canvas);
    /// Takes in what `node` and the elements above it pass to a canvas that they hold; false when nothing of it shows.
    bool EnterHolders(const Transform* node, Inherited& inherited);
    void DrawTree(const Transform& node, Inherited inherited);
    /// Takes in what `node` changes for itself and what it holds; false when none of it shows.
    bool Enter(const Transform& node, Inherited& inherited) const;
    static void ClipToChildren(const RectTransform& rect, Painter::View& view);
    /// Adds the mask's open cut-outs to the holes of what lies under it.
    void OpenHoles(const InverseMask& mask);
    glm::mat3x2 ToPixels(const Transform& node) const;

    Painter _painter;
    Matrix4 _worldToPixels{1};         ///< For the canvas being drawn.
    std::vector<Painter::Hole> _holes; ///< Those of the masks above the element being drawn.
};

} // namespace fenceline
