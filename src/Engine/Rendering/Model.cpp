/*
 * Finds joints by name and answers questions about the model's size from its mesh, so the first
 * such question builds the mesh.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/Meshes/ModelPart.h"

#include <fmt/core.h>

namespace fenceline {

Model::Model() : _joints{{.name = "root"}}, _restPose(1) {}

// Defined here because destroying the members needs the complete `Mesh` and `ModelPart`, which the
// header only declares.
Model::~Model() = default;

std::optional<int> Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(_joints, name, &Joint::name);
    return found == _joints.end() ? std::nullopt : std::optional{static_cast<int>(found - _joints.begin())};
}

int Model::JointIndex(std::string_view name) const {
    if (const std::optional<int> joint = FindJoint(name))
        return *joint;
    throw AssetError{fmt::format("the model has no joint \"{}\"", name)};
}

Bounds Model::GetBounds() const { return GetMesh().bounds; }

Bounds Model::JointBounds(int joint) const { return GetMesh().jointBounds[joint]; }

// Built once, from the model as it stands then; later changes would not show.
const Mesh& Model::GetMesh() const {
    if (!_mesh)
        _mesh = std::make_unique<const Mesh>(*this);
    return *_mesh;
}

} // namespace fenceline
