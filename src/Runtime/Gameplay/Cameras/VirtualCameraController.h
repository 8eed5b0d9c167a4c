/*
 * Steers a camera that follows either the tracked target or a helper point that glides over the
 * map. Showing a point carries the tracked target along with the helper; returning glides the
 * helper back before the camera switches over. Construct must precede OnStart, which reads the
 * config, and SetTrackTarget must precede both flights.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Cameras/IGameCamera.h"

namespace fenceline {

class FollowCamera;
class IOverviewCameraTargetMover;
struct CameraConfig;

/// Sets up the camera's rig, flies it to a point of interest and back, and shakes it.
class VirtualCameraController final : public Component, public IGameCamera {
public:
    struct Authored {
        FollowCamera* gameCamera = nullptr;
    };

    // Dereferenced at once, so gameCamera must be set by then.
    explicit VirtualCameraController(Authored authored) : _gameCamera(*authored.gameCamera) {}

    void Construct(const CameraConfig& config, IOverviewCameraTargetMover& mainTargetMover);

    void SetTrackTarget(Transform& target) override;
    Task<> ShowPointOnLocationAsync(Vector3 pointOnLocation, float smoothTime, CancellationToken token) override;
    Task<> ReturnToMainTarget(float smoothTime, CancellationToken token) override;
    void ShakeCameraOneShot(float amplitude, float frequency) override;
    void EnableShakeCamera(float amplitude, float frequency) override;
    void DisableShakeCamera() override;

private:
    void OnStart() override;

    void Watch(const Transform& target);
    // Ends within 0.1 units of the goal, measured horizontally as a squared 0.01.
    Task<> Glide(Vector3 goal, float smoothTime, bool carriesTrackTarget, CancellationToken token);
    Task<> ShakeRoutine(float amplitude, float frequency);

    FollowCamera& _gameCamera;
    const CameraConfig* _config = nullptr;
    IOverviewCameraTargetMover* _mainTargetMover = nullptr;
    Transform* _showPointCameraTarget = nullptr;
    Transform* _trackTarget = nullptr;
    Vector3 _moveToPointVelocity;
};

} // namespace fenceline
