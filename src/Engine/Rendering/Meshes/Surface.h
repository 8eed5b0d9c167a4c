#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace fenceline {

struct Shape;

/// The triangles of one primitive. Seen from outside, their corners run clockwise.
struct Surface {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        float alpha = 1;
    };

    std::vector<Vertex> vertices;
    std::vector<glm::uvec3> triangles;

    unsigned Add(const Vertex& vertex);
    /// In either order: the vertices' normals say which side is out. A triangle with no area is dropped.
    void AddTriangle(unsigned a, unsigned b, unsigned c);
    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d);
    void Transform(const Matrix4& matrix);
};

Surface Tessellate(const Shape& shape);

} // namespace fenceline
