#pragma once

#include "Engine/Scene/Component.h"

#include <span>
#include <string>

namespace fenceline {

class Animator;
class Skeleton;
class Model;
struct JointPose;

/// Bends an animated pose toward a target, as far as its weight says. The target is a child of the animator's object
/// or of one of its sockets; the socket's joint must not be one that the constraint moves.
class Constraint : public Component {
public:
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

protected:
    Constraint(Animator& animator, Transform& target, float weight);

    /// `target` is in the model's space.
    virtual void Solve(const Model& model, std::span<JointPose> pose, const Vector3& target, float weight) const = 0;

private:
    friend class Skeleton;

    Transform& _target;
    float _weight;
};

/// Reaches for the target with a limb that has one bend, and holds the hand level.
class TwoBoneConstraint final : public Constraint {
public:
    struct Authored {
        Animator* animator = nullptr;
        std::string tip; ///< The hand; its parent and grandparent are the limb.
        Transform* target = nullptr;
        Vector3 bendDirection{0, -1, 0}; ///< Where the elbow points, in the model's space.
        float slack = 0;                 ///< How far the shoulder may follow a target that is out of reach.
        float weight = 0;
    };

    explicit TwoBoneConstraint(const Authored& authored);

private:
    void Solve(const Model& model, std::span<JointPose> pose, const Vector3& target, float weight) const override;

    int _tip;
    Vector3 _bendDirection;
    float _slack;
};

/// Turns a joint's +z toward the target.
class AimConstraint final : public Constraint {
public:
    struct Authored {
        Animator* animator = nullptr;
        std::string joint;
        Transform* target = nullptr;
        float weight = 0;
    };

    explicit AimConstraint(const Authored& authored);

private:
    void Solve(const Model& model, std::span<JointPose> pose, const Vector3& target, float weight) const override;

    int _joint;
};

} // namespace fenceline
