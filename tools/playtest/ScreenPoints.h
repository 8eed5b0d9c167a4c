#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace fenceline {

class SceneObject;

/// Where a player would touch it: the middle of an interface element, or of a thing in the world.
Vector2 ScreenPointOf(const SceneObject& object);
Vector2 ScreenPointOf(const Vector3& worldPoint);

bool IsOnScreen(Vector2 point);
/// The ground under a point of the screen, which may be off it. Empty for a point above the horizon.
std::optional<Vector3> GroundUnder(Vector2 point);

} // namespace fenceline
