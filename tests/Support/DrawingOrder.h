#pragma once

#include "Engine/Core/Geometry.h"

#include <string>
#include <vector>

namespace fenceline {

class Graphic;
class SceneObject;

/// A graphic of the interface that reaches the screen, and where, in canvas units: a label by its letters.
struct DrawnGraphic {
    const Graphic* graphic;
    Rect rect;
};

/// Where a graphic shows on the screen: a label by its letters. One on a canvas in the world through the main camera.
Rect ScreenRectOf(const Graphic& graphic, bool isInTheWorld);

/// What the interface draws, from the bottom up: canvas by canvas, and in each, parents first and in sibling order.
std::vector<DrawnGraphic> InDrawingOrder();

/// The object and the two above it, for a failure.
std::string PathOf(const SceneObject& object);

} // namespace fenceline
