#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Rendering/Palette.h"

namespace fenceline {

class Model;

/// A model's triangles, ready for drawing.
struct Mesh {
    /// When a piece is drawn.
    enum class Pass { Solid, Ground, Glass };

    /// In its joint's space.
    struct Vertex {
        Vector3 position;
        float shade;
        Vector3 normal;
        float alpha;
    };

    /// One of the model's parts.
    struct Piece {
        int joint;
        Pass pass;
        Paint paint;
        bool isLit;
        std::vector<Vertex> vertices;
        std::vector<Vector3> blendOffsets; ///< One for each vertex, or none.
        std::vector<glm::uvec3> triangles;
    };

    explicit Mesh(const Model& model);

    std::vector<Piece> pieces;
    Bounds bounds; ///< At rest, in the model's space.
    std::vector<Bounds> jointBounds;
    bool hasGroundPieces = false;
    bool hasSolidPieces = false;
};

} // namespace fenceline
