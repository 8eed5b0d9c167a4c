/*
 * Turns each part of a model into triangles in the space of its joint. The constructor first makes
 * the pieces and gathers the bounds at rest, for the whole model and for each joint. Only then
 * does it darken what is near the ground, because the finished bounds tell whether the model
 * stands on it.
 */
#include "Engine/Rendering/Meshes/Mesh.h"

#include "Engine/Core/Extent.h"
#include "Engine/Rendering/Meshes/ModelPart.h"
#include "Engine/Rendering/Meshes/Surface.h"
#include "Engine/Rendering/Model.h"

namespace fenceline {
namespace {

/// Less of the sky reaches what is near the ground, which settles a model onto it.
float ContactShade(float height, const Vector3& normal) {
    constexpr float DARKEST = 0.84f;
    constexpr float REACH = 0.45f;
    // A side wall gets 0.84 at height 0 and 0.92 at 0.225; a face that points straight up gets 1
    // even on the ground.
    return Lerp(DARKEST, 1.0f, std::max(height / REACH, normal.y));
}

Mesh::Piece MakePiece(const ModelPart& part, const Matrix4& modelToJoint) {
    const Surface plain = Tessellate(part.shape);
    Surface surface = plain;
    surface.Transform(modelToJoint * part.toModel);

    const bool isSeeThrough = part.opacity < 1 || part.paint.color.a < 1;
    // Flatness is tested first, so a see-through flat part still belongs to the ground pass.
    Mesh::Piece piece{.joint = part.joint,
                      .pass = part.shape.IsFlat() ? Mesh::Pass::Ground
                              : isSeeThrough      ? Mesh::Pass::Glass
                                                  : Mesh::Pass::Solid,
                      .paint = part.paint,
                      .isLit = !part.glows && !part.shape.IsFlat(),
                      .triangles = std::move(surface.triangles)};
    for (const Surface::Vertex& vertex : surface.vertices)
        piece.vertices.push_back({vertex.position, part.shade, vertex.normal, vertex.alpha * part.opacity});
    if (part.blendedToModel != part.toModel) {
        // The difference of the two matrices takes a vertex of the untransformed surface straight
        // to its offset at full blend, which is why `plain` was kept.
        const Matrix4 change = modelToJoint * (part.blendedToModel - part.toModel);
        for (const Surface::Vertex& vertex : plain.vertices)
            piece.blendOffsets.emplace_back(change * Vector4{vertex.position, 1});
    }
    return piece;
}

} // namespace

Mesh::Mesh(const Model& model) {
    Extent whole;
    std::vector<Extent> byJoint(model.Joints().size());
    for (const ModelPart& part : model.Parts()) {
        const Matrix4& rest = model.Joints()[part.joint].restMatrix;
        const Piece& piece = pieces.emplace_back(MakePiece(part, glm::inverse(rest)));
        (piece.pass == Pass::Ground ? hasGroundPieces : hasSolidPieces) = true;
        for (const Vertex& vertex : piece.vertices) {
            byJoint[part.joint].Add(vertex.position);
            whole.Add(rest * Vector4{vertex.position, 1});
        }
    }
    bounds = whole.ToBounds();
    for (const Extent& extent : byJoint)
        jointBounds.push_back(extent.ToBounds());

    // What is held or thrown has its origin in its middle, and no ground to be shaded by.
    if (std::abs(bounds.Min().y) > 0.2f * bounds.Size().y)
        return;
    // Reached when the lowest point is within a fifth of the height from 0: for a model 2 high,
    // within 0.4.
    for (Piece& piece : pieces) {
        // Vertices are in their joint's space, while heights count from the model's ground.
        const Matrix4& rest = model.Joints()[piece.joint].restMatrix;
        if (piece.isLit)
            for (Vertex& vertex : piece.vertices)
                vertex.shade *= ContactShade((rest * Vector4{vertex.position, 1}).y, rest * Vector4{vertex.normal, 0});
    }
}

} // namespace fenceline
