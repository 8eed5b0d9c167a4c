/*
 * Builds one matrix per joint from the model's rest pose, an optional pose source and any driven
 * child objects. The setters that affect the pose only mark it stale, and `JointMatrices` does the
 * work when it is next read. `DriveJoint` ties a joint to a child object made by `Socket`, whose
 * local pose then replaces the joint's own.
 */
#include "Engine/Rendering/ModelRenderer.h"

#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

namespace fenceline {

ModelRenderer::ModelRenderer(Authored authored) : _authored(authored) {
    if (!_authored.model)
        throw std::invalid_argument{"a model renderer needs a model"};
}

ModelRenderer::ModelRenderer(std::string_view model) : ModelRenderer(Authored{.model = &Assets::Get<Model>(model)}) {}

void ModelRenderer::SetModel(const Model& model) {
    _authored.model = &model;
    // The old bits and origin index refer to the old model's joints, so both go back to their
    // defaults.
    _visibleJoints = ~std::uint64_t{0};
    _originJoint = Model::ROOT;
    InvalidatePose();
}

void ModelRenderer::SetJointVisible(int joint, bool isVisible) {
    const std::uint64_t bit = std::uint64_t{1} << joint;
    _visibleJoints = isVisible ? _visibleJoints | bit : _visibleJoints & ~bit;
}

void ModelRenderer::ShowOnlyJoint(int joint) {
    _visibleJoints = std::uint64_t{1} << joint;
    _originJoint = joint;
    InvalidatePose();
}

void ModelRenderer::SetPoseSource(const IPoseSource* source) {
    _poseSource = source;
    InvalidatePose();
}

std::span<const Matrix4> ModelRenderer::JointMatrices() const {
    // A driver's transform can move without telling this renderer, so a single driver is enough to
    // rebuild the pose at each call.
    if (!std::exchange(_isPoseStale, false) && _drivers.empty())
        return _jointMatrices;

    static std::vector<JointPose> pose;
    pose = GetModel().RestPose();
    if (_poseSource)
        _poseSource->Evaluate(pose);

    _jointMatrices.resize(pose.size());
    // A parent's matrix is read from this same pass, so parents must come before their children in
    // the joint list.
    for (int joint = 0; joint < std::ssize(pose); ++joint) {
        Matrix4& matrix = _jointMatrices[joint];
        const int parent = GetModel().Joints()[joint].parent;
        if (const auto driver = std::ranges::find(_drivers, joint, &Driver::joint); driver != _drivers.end()) {
            // The driver is a child of the renderer's object, so its local pose is already in
            // model space and the parent joint is left out.
            const Transform& lead = *driver->transform;
            matrix = Compose(lead.LocalPosition(), lead.LocalRotation(), lead.LocalScale());
        } else if (joint == _originJoint && joint != Model::ROOT) {
            // Descendants build on this identity, so they keep their places around the joint.
            matrix = Matrix4{1};
        } else {
            matrix = Compose(pose[joint].position, pose[joint].rotation, pose[joint].scale);
            if (parent >= 0)
                matrix = _jointMatrices[parent] * matrix;
        }
    }
    return _jointMatrices;
}

Matrix4 ModelRenderer::JointToWorld(int joint) const { return GetTransform().WorldMatrix() * JointMatrices()[joint]; }

Transform& ModelRenderer::Socket(std::string_view joint) const {
    const Matrix4& rest = GetModel().Joints()[GetModel().JointIndex(joint)].restMatrix;
    Transform& socket = Object().AddChild(std::string{joint}, Vector3{rest[3]}).GetTransform();
    socket.SetLocalRotation(glm::quat_cast(rest));
    return socket;
}

Transform& ModelRenderer::DriveJoint(std::string_view joint) {
    const int index = GetModel().JointIndex(joint);
    if (const auto driver = std::ranges::find(_drivers, index, &Driver::joint); driver != _drivers.end())
        return *driver->transform;
    _drivers.push_back({index, &Socket(joint)});
    return *_drivers.back().transform;
}

} // namespace fenceline
