/*
 * Does the arithmetic behind movement, rotation and transforms in free functions that keep no
 * state. Directions are normalised first, and one too short to normalise yields the identity
 * rotation. The stepping functions land exactly on their target once it is within reach, so
 * repeated calls settle there.
 */
#include "Engine/Core/Math.h"

#include <limits>

namespace fenceline {

bool Approximately(float a, float b) {
    // Relative, so 0 and 0.001 differ: their tolerance is only 1e-9.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= tolerance;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped while still a double, because casting an out-of-range value to int is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float LinearToGamma(float linear) {
    return linear <= 0.0031308f ? 12.92f * std::max(linear, 0.0f) : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Vector3 ClampLength(const Vector3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative step, which would otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 drift = (velocity + omega * offset) * deltaTime;
    // The spring's exact solution, not an Euler step, so long frames stay stable. At rest 1 unit
    // away, with a smooth time of 0.5 and a step of 0.25, omega is 4, drift 1 and the new offset
    // 2/e, about 0.74.
    const Vector3 nextOffset = (offset + drift) * decay;
    // The offset has changed sides, so the target was passed: stop on it.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The z column's y is minus the sine of the pitch; rounding can push it past 1, where asin
    // gives NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll share an axis: call all of it yaw.
    if (std::abs(m[2].y) > 0.99999f)
        return Vector3{pitch, std::atan2(-m[0].z, m[0].x), 0} * RAD_TO_DEG;
    return Vector3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)} * RAD_TO_DEG;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{})
        return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // Forward is parallel to up, so another axis stands in; looking straight up, x becomes RIGHT.
    if (x == Vector3{})
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? FORWARD : UP));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. Angles under
    // about 0.16 degrees count as 0, so RotateTowards then snaps to its target.
    const float dot = std::abs(glm::dot(a, b));
    return dot > 0.999999f ? 0 : 2 * std::acos(dot) * RAD_TO_DEG;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// Scales first, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vector4{m[0] * scale.x, 0}, Vector4{m[1] * scale.y, 0}, Vector4{m[2] * scale.z, 0}, Vector4{position, 1}};
}

} // namespace fenceline
