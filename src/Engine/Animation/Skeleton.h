#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Rendering/ModelRenderer.h"

#include <list>

namespace fenceline {

class Constraint;

/// A joint's pose in the model's space, leaving out any scale.
JointPose InModelSpace(const Model& model, std::span<const JointPose> pose, int joint);

/// A model's joints as an animator has left them: a few weighted clips and the constraints' targets. The pose follows
/// from that record alone, so it is the same whenever, and whether or not, it is worked out.
class Skeleton final : public IPoseSource {
public:
    /// Tracks for joints that the model lacks are passed over.
    Skeleton(ModelRenderer& renderer, std::span<const std::string> trackedJoints);

    const Model& GetModel() const { return _renderer.GetModel(); }
    Transform& Socket(std::string_view joint);
    void AddConstraint(const Constraint& constraint);

    /// Keeps the present clips, standing still, as what the next fade begins from.
    void HoldForFade();
    /// A new pose is `Begin`, with the weight of the held one, then `Add` for each clip, then `Commit`.
    void Begin(float heldWeight);
    void Add(const AnimationClip& clip, float normalizedTime, float weight);
    void Commit();

    void Evaluate(std::span<JointPose> pose) const override;

private:
    struct Sample {
        const AnimationClip* clip;
        float time;
        float weight;
    };

    struct Pull {
        const Constraint* constraint;
        int space; ///< The joint that `target` is relative to.
        Vector3 target;
        float weight = 0;
    };

    class JointSocket final : public PoseDriver {
    public:
        JointSocket(Skeleton& skeleton, int joint, Transform& transform)
            : joint(joint), transform(transform), _skeleton(skeleton) {}

        void Drive(Vector3& localPosition, Quaternion& localRotation) override;

        int joint;
        Transform& transform;

    private:
        Skeleton& _skeleton;
    };

    static constexpr int MODEL_SPACE = -1;

    ModelRenderer& _renderer;
    std::vector<std::optional<int>> _jointOfTrack;
    std::vector<Sample> _samples;
    std::vector<Sample> _held;
    std::vector<Pull> _pulls;
    std::list<JointSocket> _sockets;
    SceneObject* _socketParent = nullptr; ///< Spares a moving body from visiting each socket that nobody reads.
    bool _isSocketRead = false;           ///< Since the last `Commit`; sockets that nobody reads stay stale.
};

} // namespace fenceline
