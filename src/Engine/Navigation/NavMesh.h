#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace fenceline {

enum class NavPathStatus {
    Complete,
    Partial, ///< Ends as near to the goal as one can walk.
    Invalid,
};

/// Kept by whoever asks for paths, so that its memory is reused.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners; ///< The start, each turn and the end.
};

/// Questions about the walkable ground. With no surface, nothing is walkable.
namespace NavMesh {

/// The nearest walkable point, if there is one within `maxDistance`.
std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);

/// False when either end is far from walkable ground.
bool CalculatePath(const Vector3& from, const Vector3& to, NavPath& path);

/// Where a straight walk meets an edge, which is `from` when that isn't walkable; empty when the way is clear.
std::optional<Vector3> Raycast(const Vector3& from, const Vector3& to);

} // namespace NavMesh
} // namespace fenceline
