#pragma once

#include "Engine/Core/Geometry.h"

#include <span>

namespace fenceline {

/// Finds the smallest move that keeps a popup's path, from where it starts to the top of its rise, on the screen and
/// clear of what it must not print over. What rises there already is left alone by going beside or above it, never
/// below, where the newer popup, rising faster, would catch it up.
namespace PopupPlacement {

struct Obstacle {
    Rect rect;
    bool isRising = false; ///< Another popup.
};

Vector2 ClearMove(const Rect& path, const Rect& screen, std::span<const Obstacle> obstacles);

} // namespace PopupPlacement

} // namespace fenceline
