#pragma once

#include "Engine/Core/Math.h"

namespace fenceline::Vector3Extensions {

/// On the ground plane: height is ignored.
inline float GetSqrDistanceXZ(const Vector3& a, const Vector3& b) { return SqrLength(Vector2{a.x - b.x, a.z - b.z}); }
inline float GetDistanceXZ(const Vector3& a, const Vector3& b) { return std::sqrt(GetSqrDistanceXZ(a, b)); }
inline float GetDistanceZ(const Vector3& a, const Vector3& b) { return std::abs(a.z - b.z); }

/// Unit length, or zero when the points are the same.
inline Vector3 Direction(const Vector3& pos, const Vector3& target) { return Normalized(target - pos); }

/// The yaw of `dir`, with no pitch.
Quaternion DirToQuaternion(const Vector3& dir);

/// Moves each axis by up to `spread` either way, and normalises.
Vector3 AddDirectionSpread(const Vector3& dir, const Vector3& spread);
inline Vector3 AddDirectionSpread(const Vector3& dir, float spread) { return AddDirectionSpread(dir, Vector3{spread}); }

} // namespace fenceline::Vector3Extensions
