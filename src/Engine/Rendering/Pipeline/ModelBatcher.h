#pragma once

#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/TriangleBatch.h"
#include "Engine/Rendering/Pipeline/Viewpoint.h"

namespace fenceline {

class Model;
class Skin;

/// One appearance of a model in a drawing.
struct ModelInstance {
    const Model* model = nullptr;
    const Skin* skin = nullptr;
    Matrix4 toWorld{1};
    std::span<const Matrix4> joints; ///< Empty for the rest pose.
    std::uint64_t visibleJoints = ~std::uint64_t{0};
    Color tint = WHITE;
    Color emission = BLACK;
    float blend = 0; ///< From 0 to 1.
    bool isLit = true;
    bool isOnTop = false; ///< Goes to the batch that is drawn over the others.

    bool Shows(int joint) const { return (visibleJoints >> joint & 1) != 0; }
    Matrix4 JointToWorld(int joint) const;
};

/// Poses, lights and projects models, and keeps only the triangles that face the camera and cover some of the picture.
/// Doing this here costs less than a software driver's vertex stage does, and makes the whole world three draw calls.
class ModelBatcher {
public:
    void Begin(const Viewpoint& view, const Lighting::Authored& light);
    void Add(const ModelInstance& instance);

    TriangleBatch<ColorVertex> solid;
    TriangleBatch<ColorVertex> ground; ///< Flat shapes, in the order they were added.
    TriangleBatch<ColorVertex> glass;
    TriangleBatch<ColorVertex> onTop; ///< Over all of the rest, with a depth of its own.

private:
    Matrix4 _toClip{1};
    Vector3 _toSun;
    Vector3 _toGlint; ///< The normal that mirrors the sun into the camera.
    Color _sun;
    Color _shade;
    std::vector<int> _isAboveGround; ///< Scratch: one for each vertex of the piece being added.
};

} // namespace fenceline
