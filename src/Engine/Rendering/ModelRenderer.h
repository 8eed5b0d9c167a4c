#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Skin.h"
#include "Engine/Rendering/Stage.h"

namespace fenceline {

/// Works out a model's pose when somebody needs it. That may be only the drawing, so it changes no game state.
class IPoseSource {
public:
    virtual ~IPoseSource() = default;

    /// `pose` has one entry for each joint, and comes in at rest.
    virtual void Evaluate(std::span<JointPose> pose) const = 0;
};

/// Shows a model at its object's pose while it is enabled. Its colours are its own: changing them touches no other
/// object and allocates nothing.
class ModelRenderer final : public Staged<ModelRenderer, &Stage::models> {
public:
    struct Authored {
        const Model* model = nullptr;
        const Skin* skin = nullptr;
        Color tint = WHITE; ///< Multiplies every colour. An alpha below 1 makes the model see-through.
        bool isLit = true;
        bool castsShadow = true;
        /// Over every other model, whatever stands in front of it: for something small that must never be lost
        /// behind those who walk past. Drawn opaque.
        bool isOnTop = false;
    };

    explicit ModelRenderer(Authored authored);
    /// With the model of that name.
    explicit ModelRenderer(std::string_view model);

    const Model& GetModel() const { return *_authored.model; }
    /// Shows every joint again. Only for a renderer without driven joints.
    void SetModel(const Model& model);
    const Skin* GetSkin() const { return _authored.skin; }
    void SetSkin(const Skin* skin) { _authored.skin = skin; }
    Color Tint() const { return _authored.tint; }
    void SetTint(Color tint) { _authored.tint = tint; }
    /// Light of its own, added after shading.
    Color Emission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }
    bool IsLit() const { return _authored.isLit; }
    bool CastsShadow() const { return _authored.castsShadow; }
    bool IsOnTop() const { return _authored.isOnTop; }
    void SetCastsShadow(bool castsShadow) { _authored.castsShadow = castsShadow; }

    /// How far the model is towards its blend shape, from 0 to 100.
    float BlendShapeWeight() const { return _blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { _blendShapeWeight = weight; }

    /// One bit for each joint whose parts are drawn.
    std::uint64_t VisibleJoints() const { return _visibleJoints; }
    /// Only that joint's own parts, not its descendants'.
    void SetJointVisible(int joint, bool isVisible);
    /// For a piece of a broken body: draws only this joint's parts, with the joint at the object's own origin.
    void ShowOnlyJoint(int joint);

    bool IsAnimated() const { return _poseSource != nullptr; }
    void SetPoseSource(const IPoseSource* source);
    /// The source would now answer differently. Costs nothing until the pose is needed.
    void InvalidatePose() { _isPoseStale = true; }
    /// From each joint's space to the model's, in the present pose.
    std::span<const Matrix4> JointMatrices() const;
    Matrix4 JointToWorld(int joint) const;

    /// A new child object where a joint is at rest: a muzzle, a chimney. An animator's sockets follow the pose.
    Transform& Socket(std::string_view joint) const;
    /// A child object that the joint and its descendants follow, for moving a part by tween: a gate's leaf.
    Transform& DriveJoint(std::string_view joint);

private:
    struct Driver {
        int joint;
        Transform* transform;
    };

    Authored _authored;
    Color _emission = BLACK;
    float _blendShapeWeight = 0;
    std::uint64_t _visibleJoints = ~std::uint64_t{0};
    int _originJoint = Model::ROOT;
    const IPoseSource* _poseSource = nullptr;
    std::vector<Driver> _drivers;
    mutable std::vector<Matrix4> _jointMatrices;
    mutable bool _isPoseStale = true;
};

} // namespace fenceline
