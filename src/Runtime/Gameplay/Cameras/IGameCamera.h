#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"

namespace fenceline {

class Transform;

class IGameCamera {
public:
    virtual ~IGameCamera() = default;

    virtual void SetTrackTarget(Transform& target) = 0;
    /// Glides there, taking the player's target along. A cancelled glide stops where it is.
    virtual Task<> ShowPointOnLocationAsync(Vector3 pointOnLocation, float smoothTime,
                                            CancellationToken token = {}) = 0;
    /// Hands the camera back to the player's target; at once when it is there already.
    virtual Task<> ReturnToMainTarget(float smoothTime, CancellationToken token = {}) = 0;
    /// For 0.1 s.
    virtual void ShakeCameraOneShot(float amplitude, float frequency) = 0;
    virtual void EnableShakeCamera(float amplitude, float frequency) = 0;
    virtual void DisableShakeCamera() = 0;
};

} // namespace fenceline
