/*
 * Solves the launch speed of a throw with a fixed angle, and places points along a level arc.
 */
#include "Runtime/Util/MathUtility.h"

#include "Engine/Physics/Physics.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline::MathUtility {

float GetBallisticsPushForce(const Vector3& startPosition, const Vector3& target, float angleDegrees,
                             float distanceOffset) {
    const float distance = Vector3Extensions::GetDistanceXZ(startPosition, target) + distanceOffset;
    const float rise = target.y - startPosition.y;
    const float angle = angleDegrees * DEG_TO_RAD;
    const float cosine = std::cos(angle);
    // For a level target at 45 degrees this is minus the distance, so the speed is the root of
    // gravity times distance.
    const float divisor = 2 * cosine * cosine * (rise - distance * std::tan(angle));
    // No speed reaches a target that lies on the line of the throw itself.
    return divisor == 0 ? 0 : std::sqrt(std::abs(Physics::GRAVITY.y * distance * distance / divisor));
}

Vector3 GetCirclePosition2D(const Vector3& origin, float maxAngleInRadian, int maxCount, int currentIndex,
                            float radius) {
    // Divides by the count, so the last point stops one step short of the arc's end. Four points
    // on a full circle lie at 0, 90, 180 and 270 degrees, and none falls on another.
    const float angle = maxAngleInRadian / static_cast<float>(maxCount) * static_cast<float>(currentIndex);
    return origin + Vector3{std::sin(angle), 0, std::cos(angle)} * radius;
}

} // namespace fenceline::MathUtility
