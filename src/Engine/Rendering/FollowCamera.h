#pragma once

#include "Engine/Rendering/Camera.h"

namespace fenceline {

/// The rig that carries the camera on its object: it follows one target, aims at another and shakes.
/// A damping is the time, in seconds, in which all but a hundredth of a gap is closed.
class FollowCamera final : public Component {
public:
    Camera& Lens() const;

    const Transform* Follow() const { return _follow; }
    void SetFollow(const Transform* target) { _follow = target; }
    void SetLookAt(const Transform* target) { _lookAt = target; }

    /// Along the world's axes.
    void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
    void SetFollowDamping(const Vector3& damping) { _followDamping = damping; }
    void SetAimOffset(const Vector3& offset) { _aimOffset = offset; }
    /// Horizontal and vertical.
    void SetAimDamping(const Vector2& damping) { _aimDamping = damping; }

    void SetNoise(float amplitudeGain, float frequencyGain);

    /// Takes up its pose at once, without damping.
    void Snap();

private:
    friend class CameraRigs;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    /// Closes the given shares of the gaps.
    void Pose(const Vector3& followShare, const Vector3& aimShare);
    Vector2 Shake() const;

    const Transform* _follow = nullptr;
    const Transform* _lookAt = nullptr;
    Vector3 _followOffset;
    Vector3 _followDamping;
    Vector3 _aimOffset;
    Vector2 _aimDamping;
    float _amplitudeGain = 0;
    float _frequencyGain = 0;

    bool _isPosed = false;
    Vector3 _position; ///< Before the shake.
    Vector3 _aimPoint;
    float _noiseTime = 0;
};

} // namespace fenceline
