/*
 * Bends the animated pose so that a limb reaches a target or a joint faces it. A constraint
 * registers itself with the animator's skeleton when it is built, and `Skeleton::Evaluate` calls
 * `Solve` after the clips have been applied. Each `Solve` first works out the pose at full
 * strength and then blends from the animated pose to it by the weight.
 */
#include "Engine/Animation/Constraints.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"

#include <glm/gtx/quaternion.hpp>

namespace fenceline {
namespace {

/// Turns a joint so that `axis`, in the joint's own space, points from it to `point`.
void PointAt(const Model& model, std::span<JointPose> pose, int joint, const Vector3& axis, const Vector3& point) {
    const JointPose placed = InModelSpace(model, pose, joint);
    // Brings the direction into the joint's own space, where `axis` is given. It comes out as zero
    // when there is no direction to turn to, and the joint is then left alone.
    const Vector3 wanted = Normalized(glm::conjugate(placed.rotation) * (point - placed.position));
    if (wanted != Vector3{})
        pose[joint].rotation = glm::normalize(pose[joint].rotation * glm::rotation(Normalized(axis), wanted));
}

} // namespace

Constraint::Constraint(Animator& animator, Transform& target, float weight) : _target(target), _weight(weight) {
    // The skeleton keeps a pointer to this constraint and offers no way to take it back, so the
    // constraint must live as long as poses are worked out.
    animator.GetSkeleton().AddConstraint(*this);
}

TwoBoneConstraint::TwoBoneConstraint(const Authored& authored)
    : Constraint(*authored.animator, *authored.target, authored.weight),
      _tip(authored.animator->GetSkeleton().GetModel().JointIndex(authored.tip)),
      _bendDirection(authored.bendDirection), _slack(authored.slack) {}

void TwoBoneConstraint::Solve(const Model& model, std::span<JointPose> pose, const Vector3& target,
                              float weight) const {
    // The tip needs three ancestors: the two joints of the limb and the one that carries them,
    // whose pose is read as `body`.
    const int lower = model.Joints()[_tip].parent;
    const int upper = model.Joints()[lower].parent;
    const float upperLength = glm::length(pose[lower].position);
    const float lowerLength = glm::length(pose[_tip].position);
    const JointPose body = InModelSpace(model, pose, model.Joints()[upper].parent);
    Vector3 shoulder = body.position + body.rotation * pose[upper].position;
    const Vector3 direction = Normalized(target - shoulder);
    // With bones of 0.3 each, a target 1.0 away is 0.4 out of reach; a slack of 0.1 moves the
    // shoulder by 0.1, and the limb ends up straight.
    const Vector3 lean =
        direction * std::clamp(glm::distance(target, shoulder) - upperLength - lowerLength, 0.0f, _slack);
    shoulder += lean;
    // The bones can form a triangle only within this range. The small margin also keeps `reach`
    // above 0, as it is divided by below, when both bones are equally long.
    const float reach = std::clamp(glm::distance(target, shoulder), std::abs(upperLength - lowerLength) + 1e-3f,
                                   upperLength + lowerLength);

    // The elbow lies on the circle where the two bones' spheres meet.
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    // For two bones of 5 and a reach of 6, `along` is 36 / 12 = 3 and `out` is the root of 25 - 9,
    // which is 4. The `max` keeps rounding on a straight limb from giving the root of a negative
    // number.
    const float out = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vector3 outward = LookRotation(direction, _bendDirection) * UP;

    const std::array limb{upper, lower, _tip};
    const std::array animated{pose[upper], pose[lower], pose[_tip]};
    // `lean` is in the model's space, but a joint's position is in its parent's.
    pose[upper].position += glm::conjugate(body.rotation) * lean;
    // The upper bone goes first, since turning it moves the joint from which the lower one points.
    PointAt(model, pose, upper, pose[lower].position, shoulder + direction * along + outward * out);
    PointAt(model, pose, lower, pose[_tip].position, target);
    // Cancels the turns of all the joints above, so the hand lines up with the model's axes. It
    // needs both bones in their final place.
    pose[_tip].rotation = glm::conjugate(InModelSpace(model, pose, lower).rotation);
    for (std::size_t i = 0; i < limb.size(); ++i) {
        JointPose& joint = pose[limb[i]];
        joint.position = Lerp(animated[i].position, joint.position, weight);
        joint.rotation = Slerp(animated[i].rotation, joint.rotation, weight);
    }
}

AimConstraint::AimConstraint(const Authored& authored)
    : Constraint(*authored.animator, *authored.target, authored.weight),
      _joint(authored.animator->GetSkeleton().GetModel().JointIndex(authored.joint)) {}

void AimConstraint::Solve(const Model& model, std::span<JointPose> pose, const Vector3& target, float weight) const {
    const Quaternion animated = pose[_joint].rotation;
    PointAt(model, pose, _joint, FORWARD, target);
    pose[_joint].rotation = Slerp(animated, pose[_joint].rotation, weight);
}

} // namespace fenceline
