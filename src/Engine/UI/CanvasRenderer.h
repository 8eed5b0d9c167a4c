#pragma once

#include "Engine/UI/Painter.h"

namespace fenceline {

class Canvas;
class InverseMask;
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
    void DrawTree(const Transform& node, Inherited inherited);
    void OpenHoles(const InverseMask& mask);
    glm::mat3x2 ToPixels(const Transform& node) const;

    Painter _painter;
    Matrix4 _worldToPixels{1}; ///< For the canvas being drawn.
    std::vector<Painter::Hole> _holes;
};

} // namespace fenceline
