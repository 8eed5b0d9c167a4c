#pragma once

#include "Engine/Core/Geometry.h"

#include <limits>

namespace fenceline {

/// Grows a box round the points that it is given.
struct Extent {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    void Add(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// A box of no size at the origin when there were no points.
    Bounds ToBounds() const { return min.x > max.x ? Bounds{} : Bounds{(min + max) * 0.5f, (max - min) * 0.5f}; }
};

/// The axis-aligned box round a box that has been transformed.
inline Bounds Transformed(const Bounds& box, const Matrix4& matrix) {
    const glm::mat3 reach{glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])};
    return {matrix * Vector4{box.center, 1}, reach * box.extents};
}

} // namespace fenceline
