#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// For the small pictures that are made without the graphics driver: calls `plot(x, y, weights)` for each pixel of a
/// picture of `size` whose middle is in the triangle, with the share that each corner has in it.
template <class Plot>
void Rasterize(Vector2 a, Vector2 b, Vector2 c, glm::ivec2 size, const Plot& plot) {
    const auto cross = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (area == 0)
        return;
    const glm::ivec2 first = glm::max(glm::ivec2{glm::min(a, glm::min(b, c)) + 0.5f}, 0);
    const glm::ivec2 end = glm::min(glm::ivec2{glm::max(a, glm::max(b, c)) + 0.5f}, size);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x) {
            const Vector2 p = Vector2{x, y} + 0.5f;
            const Vector3 weights = Vector3{cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)} / area;
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
                plot(x, y, weights);
        }
}

} // namespace fenceline
