/*
 * Turns weighted clip samples into joint poses, and joint poses into sockets. For each mix the
 * animator calls `Begin`, then `Add` for each clip, then `Commit`, which marks the renderer's pose
 * as out of date. `Evaluate` does the costly work later, from the samples and the constraint
 * targets stored by then. For a fade, `HoldForFade` must copy the samples before the next `Begin`
 * clears them.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Animation/Constraints.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace fenceline {

// Walks up from the joint to the root, applying each parent's turn and offset. Scale is left out,
// so the result is exact only where no joint above is scaled.
JointPose InModelSpace(const Model& model, std::span<const JointPose> pose, int joint) {
    JointPose result{pose[joint].position, pose[joint].rotation};
    for (int parent = model.Joints()[joint].parent; parent >= 0; parent = model.Joints()[parent].parent) {
        result.position = pose[parent].position + pose[parent].rotation * result.position;
        result.rotation = pose[parent].rotation * result.rotation;
    }
    return result;
}

Skeleton::Skeleton(ModelRenderer& renderer, std::span<const std::string> trackedJoints) : _renderer(renderer) {
    // A joint that the model lacks is stored as empty, and `Evaluate` skips its tracks. The
    // entries must stay in the controller's order, as tracks refer to them by index.
    for (const std::string& name : trackedJoints)
        _jointOfTrack.push_back(GetModel().FindJoint(name));
    _renderer.SetPoseSource(this);
}

Transform& Skeleton::Socket(std::string_view joint) {
    const int index = GetModel().JointIndex(joint);
    // A second request for the same joint returns the same child.
    if (const auto socket = std::ranges::find(_sockets, index, &JointSocket::joint); socket != _sockets.end())
        return socket->transform;
    if (!_socketParent)
        _socketParent = &_renderer.Object().AddChild("Sockets");
    Transform& transform = _socketParent->AddChild(std::string{joint}).GetTransform();
    transform.FollowDriver(_sockets.emplace_back(*this, index, transform));
    return transform;
}

void Skeleton::JointSocket::Drive(Vector3& localPosition, Quaternion& localRotation) {
    const Matrix4& matrix = _skeleton._renderer.JointMatrices()[joint];
    // A quaternion can only be taken from axes of length 1, so the joint's scale is removed first.
    const glm::mat3 axes{Normalized(Vector3{matrix[0]}), Normalized(Vector3{matrix[1]}),
                         Normalized(Vector3{matrix[2]})};
    localPosition = Vector3{matrix[3]};
    localRotation = glm::normalize(glm::quat_cast(axes));
    _skeleton._isSocketRead = true;
}

void Skeleton::AddConstraint(const Constraint& constraint) {
    // The socket must exist before the constraint is added, and the target must already hang under
    // it. Otherwise the target's local position is read as being in the model's space.
    const auto isParent = [&](const JointSocket& socket) { return &socket.transform == constraint._target.Parent(); };
    const auto socket = std::ranges::find_if(_sockets, isParent);
    _pulls.push_back({&constraint, socket == _sockets.end() ? MODEL_SPACE : socket->joint});
}

void Skeleton::HoldForFade() {
    // Fades that keep interrupting each other would otherwise pile up ever fainter clips.
    constexpr float FAINTEST = 0.01f;
    // Takes in what is left of a running fade as well. If A and B stand at 0.5 each when C begins,
    // then a quarter into C's fade they count 0.375 each and C 0.25. Their times are frozen, so
    // the old pose stands still as it fades.
    _held = _samples;
    std::erase_if(_held, [](const Sample& sample) { return sample.weight < FAINTEST; });
}

void Skeleton::Begin(float heldWeight) {
    _samples.clear();
    if (heldWeight > 0)
        for (const Sample& sample : _held)
            _samples.push_back({sample.clip, sample.time, sample.weight * heldWeight});
}

void Skeleton::Add(const AnimationClip& clip, float normalizedTime, float weight) {
    // For a loop, 2.25 becomes 0.25. Otherwise a time past 1 is kept, and the curve holds its last
    // value.
    _samples.push_back({&clip, clip.isLoop ? glm::fract(normalizedTime) : normalizedTime, weight});
}

void Skeleton::Commit() {
    // Weights and targets are copied now, so that the pose does not depend on when `Evaluate`
    // happens to run.
    for (Pull& pull : _pulls) {
        pull.weight = pull.constraint->Weight();
        pull.target = pull.constraint->_target.LocalPosition();
    }
    _renderer.InvalidatePose();
    // `Drive` sets the flag, so sockets that nobody has read since the last `Commit` cost nothing
    // here.
    if (std::exchange(_isSocketRead, false))
        for (JointSocket& socket : _sockets)
            socket.transform.FollowDriver(socket);
}

// Adds to what `pose` holds on entry, which must be the rest pose. The weights are not normalised
// here; `Animator::Mix` hands them out so that they add up to about 1.
void Skeleton::Evaluate(std::span<JointPose> pose) const {
    // Angles are blended as they were written, which lets a clip turn a joint by more than half a circle.
    std::array<Vector3, Model::MAX_JOINTS> angles;
    for (const Sample& sample : _samples) {
        for (const AnimationClip::Track& track : sample.clip->tracks) {
            const std::optional<int> joint = _jointOfTrack[track.joint];
            if (!joint)
                continue;
            const Vector3 value = track.curve.At(sample.time);
            switch (track.property) {
            case AnimationClip::Property::Rotation: angles[*joint] += value * sample.weight; break;
            case AnimationClip::Property::Position: pose[*joint].position += value * sample.weight; break;
            // A scale of 1 means no change, so only the difference is added: 1.2 at half weight
            // adds 0.1.
            case AnimationClip::Property::Scale: pose[*joint].scale += (value - 1.0f) * sample.weight; break;
            }
        }
    }
    for (std::size_t joint = 0; joint < pose.size(); ++joint)
        if (angles[joint] != Vector3{})
            pose[joint].rotation *= FromEuler(angles[joint]);

    // Runs after the clips, in the order in which the constraints were added, so a later one sees
    // the joints as the earlier ones left them.
    for (const Pull& pull : _pulls) {
        if (pull.weight <= 0)
            continue;
        // A socket's joint is placed from the pose as it stands now and not from the socket's
        // transform, which is itself driven by the finished pose.
        const JointPose space = pull.space == MODEL_SPACE ? JointPose{} : InModelSpace(GetModel(), pose, pull.space);
        pull.constraint->Solve(GetModel(), pose, space.position + space.rotation * pull.target, pull.weight);
    }
}

} // namespace fenceline
