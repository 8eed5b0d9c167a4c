#pragma once

#include "Engine/Core/Geometry.h"

#include <vector>

namespace fenceline {

class SceneObject;

/// Where each shown image under `root` draws its sprite, on the screen: what a panel made of them hides. A plain
/// rectangle with no sprite is a touch target or a spacer, which hides nothing.
std::vector<Rect> ShownSpriteRects(const SceneObject& root);

} // namespace fenceline
