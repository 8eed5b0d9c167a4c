#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class SceneObject;

/// Where a player would touch it: the middle of an interface element, or of a thing in the world.
Vector2 ScreenPointOf(const SceneObject& object);
Vector2 ScreenPointOf(const Vector3& worldPoint);

bool IsOnScreen(Vector2 point);

} // namespace fenceline
