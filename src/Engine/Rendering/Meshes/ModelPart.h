#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Palette.h"

#include <boost/describe/class.hpp>

namespace fenceline {

enum class ShapeKind {
    Box,
    Cylinder,
    Cone,
    Sphere,
    Dome,
    Capsule,
    Torus,
    Wedge,
    Roof,
    Extrude,
    Lathe,
    Disc,
    Patch,
    Path
};

void ReadJson(const JsonNode& node, ShapeKind& kind);

/// A primitive about its own origin; docs/content.md explains the fields.
struct Shape {
    std::optional<ShapeKind> shape;
    Vector3 size{1};
    std::optional<float> bevel;
    std::optional<int> sides;
    Vector2 taper{1};
    float arc = 360;
    float lumpy = 0;
    int seed = 0;
    bool faceted = false;
    std::vector<Vector2> points;
    float depth = 0.1f;
    float hole = 0;
    float width = 1;
    float feather = 0;

    /// Painted on the ground, with no thickness.
    bool IsFlat() const { return shape >= ShapeKind::Disc; }
};
BOOST_DESCRIBE_STRUCT(Shape, (),
                      (shape, size, bevel, sides, taper, arc, lumpy, seed, faceted, points, depth, hole, width,
                       feather))

/// One primitive of a model, after its file's groups, repeats and mirrors have been spelled out.
struct ModelPart {
    Shape shape;
    Matrix4 toModel{1};
    Matrix4 blendedToModel{1}; ///< At blend shape weight 100.
    Paint paint;
    float shade = 1;
    float opacity = 1;
    bool glows = false;
    int joint = 0;
};

} // namespace fenceline
