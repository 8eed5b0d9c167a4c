#pragma once

#include "Engine/Core/Math.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace fenceline {

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Unit length.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The ground unless told otherwise.
struct Plane {
    Vector3 normal{0, 1, 0};
    Vector3 point;

    /// Empty when the ray runs parallel to the plane or away from it.
    std::optional<Vector3> Intersect(const Ray& ray) const {
        const float slope = glm::dot(ray.direction, normal);
        if (std::abs(slope) < 1e-7f)
            return std::nullopt;
        const float distance = glm::dot(point - ray.origin, normal) / slope;
        return distance > 0 ? std::optional{ray.PointAt(distance)} : std::nullopt;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(const Vector3& point) const { return ClosestPoint(point) == point; }
};
BOOST_DESCRIBE_STRUCT(Bounds, (), (center, extents))

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vector2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// By more than `margin` on both axes; rectangles that only touch don't overlap.
    bool Overlaps(const Rect& other, float margin = 0) const {
        return min.x + margin < other.max.x && other.min.x + margin < max.x && min.y + margin < other.max.y &&
               other.min.y + margin < max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace fenceline
