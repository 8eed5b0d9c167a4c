/*
 * Moves a camera's object after one target, turns it toward another and adds a shake. CameraRigs
 * steps the enabled rigs in the engine's camera phase. A step turns the frame time into shares of
 * the gaps, which Pose then closes.
 */
#include "Engine/Rendering/FollowCamera.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

class CameraRigs final : public EngineSystem {
public:
    CameraRigs() : EngineSystem(Phase::Camera) {}

    void Step() override {
        for (FollowCamera* rig : rigs)
            rig->Step();
    }

    Roster<FollowCamera> rigs;
};

namespace {

constexpr float SHAKE_REACH = 0.12f; ///< World units, at an amplitude gain of 1.

// Independent of the frame rate: at a damping of 1 second, one step of 0.5 closes 0.9 of the gap,
// and two close 0.99.
float ClosedShare(float damping) { return damping > 0 ? 1 - std::pow(0.01f, Time::DeltaTime() / damping) : 1; }

Vector3 ClosedShare(const Vector3& damping) {
    return {ClosedShare(damping.x), ClosedShare(damping.y), ClosedShare(damping.z)};
}

} // namespace

Camera& FollowCamera::Lens() const { return Object().GetComponent<Camera>(); }

void FollowCamera::SetNoise(float amplitudeGain, float frequencyGain) {
    _amplitudeGain = amplitudeGain;
    _frequencyGain = frequencyGain;
}

void FollowCamera::Snap() { Pose(Vector3{1}, Vector3{1}); }

void FollowCamera::OnEnable() { Engine::System<CameraRigs>().rigs.Add(*this); }

void FollowCamera::OnDisable() { Engine::System<CameraRigs>().rigs.Remove(*this); }

void FollowCamera::Step() {
    _noiseTime += Time::DeltaTime() * _frequencyGain;
    // The first pose has no earlier position to start from, so it is taken undamped, once there is
    // a target to follow.
    if (_isPosed)
        Pose(ClosedShare(_followDamping), ClosedShare(Vector3{_aimDamping, _aimDamping.y}));
    else
        Snap();
}

void FollowCamera::Pose(const Vector3& followShare, const Vector3& aimShare) {
    if (!_follow)
        return;
    _isPosed = true;
    _position = glm::mix(_position, _follow->Position() + _followOffset, followShare);
    Quaternion rotation = GetTransform().Rotation();
    if (_lookAt) {
        _aimPoint = glm::mix(_aimPoint, _lookAt->Position() + _aimOffset, aimShare);
        rotation = LookRotation(_aimPoint - _position);
    }
    // The shake runs along the camera's own axes and is left out of _position, so it never feeds
    // back into the following.
    GetTransform().SetPose(_position + rotation * Vector3{Shake(), 0}, rotation);
}

Vector2 FollowCamera::Shake() const {
    if (_amplitudeGain == 0)
        return {};
    // Waves whose periods share no measure, so that the pattern doesn't show.
    const Vector2 slow = glm::sin(Vector2{71, 89} * _noiseTime + Vector2{0, 1});
    const Vector2 fast = glm::sin(Vector2{163, 137} * _noiseTime + Vector2{2, 4});
    // The weights add up to 1, so neither axis leaves 0.12 units at a gain of 1.
    return (slow * 0.65f + fast * 0.35f) * (SHAKE_REACH * _amplitudeGain);
}

} // namespace fenceline
