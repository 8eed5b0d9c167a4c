#pragma once

#include "Engine/Core/Math.h"

namespace fenceline::MathUtility {

/// The launch speed that carries a throw at that angle above the horizon to `distanceOffset` beyond the target.
float GetBallisticsPushForce(const Vector3& startPosition, const Vector3& target, float angleDegrees,
                             float distanceOffset);

/// One of `maxCount` points spread over a level arc that begins at +z.
Vector3 GetCirclePosition2D(const Vector3& origin, float maxAngleInRadian, int maxCount, int currentIndex,
                            float radius);

} // namespace fenceline::MathUtility
