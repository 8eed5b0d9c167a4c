#include "Runtime/Gameplay/Cameras/VirtualCameraController.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FollowCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/CameraConfig.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {
namespace {

constexpr float ARRIVAL_SQR_DISTANCE = 0.01f;
constexpr float ONE_SHOT_SHAKE_TIME = 0.1f;

} // namespace

void VirtualCameraController::Construct(const CameraConfig& config, IOverviewCameraTargetMover& mainTargetMover) {
    _config = &config;
    _mainTargetMover = &mainTargetMover;
}

void VirtualCameraController::SetTrackTarget(Transform& target) {
    _trackTarget = &target;
    Watch(target);
}

Task<> VirtualCameraController::ShowPointOnLocationAsync(Vector3 pointOnLocation, float smoothTime,
                                                         CancellationToken token) {
    _showPointCameraTarget->SetPosition(_trackTarget->Position());
    co_await Glide(pointOnLocation, smoothTime, true, token);
    _mainTargetMover->SetNextPositionImmediately(_trackTarget->Position());
}

Task<> VirtualCameraController::ReturnToMainTarget(float smoothTime, CancellationToken token) {
    if (_gameCamera.Follow() == _trackTarget)
        co_return;
    co_await Glide(_trackTarget->Position(), smoothTime, false, token);
    Watch(*_trackTarget);
}

void VirtualCameraController::ShakeCameraOneShot(float amplitude, float frequency) {
    StartRoutine(ShakeRoutine(amplitude, frequency));
}

void VirtualCameraController::EnableShakeCamera(float amplitude, float frequency) {
    _gameCamera.SetNoise(amplitude, frequency);
}

void VirtualCameraController::DisableShakeCamera() { _gameCamera.SetNoise(0, 0); }

void VirtualCameraController::OnStart() {
    _showPointCameraTarget = &SceneObject::Create("[SHOW_POINT_ON_LOCATION_CAMERA_TARGET]").GetTransform();

    const GameCamaraSettings& settings = _config->Game;
    _gameCamera.Lens().SetOrthographicSize(settings.OrtoSize);
    _gameCamera.SetFollowOffset(settings.BodyOffset);
    _gameCamera.SetFollowDamping(settings.BodyDamping);
    _gameCamera.SetAimOffset(settings.ComposerOffset);
    _gameCamera.SetAimDamping(Vector2{settings.ComposerDamping});
    // The location measures the screen's edges as it initialises.
    _gameCamera.Snap();
}

void VirtualCameraController::Watch(const Transform& target) {
    _gameCamera.SetFollow(&target);
    _gameCamera.SetLookAt(&target);
}

Task<> VirtualCameraController::Glide(Vector3 goal, float smoothTime, bool carriesTrackTarget,
                                      CancellationToken token) {
    Transform& target = *_showPointCameraTarget;
    Watch(target);
    while (Vector3Extensions::GetSqrDistanceXZ(target.Position(), goal) > ARRIVAL_SQR_DISTANCE) {
        co_await NextFrame(token);
        target.SetPosition(SmoothDamp(target.Position(), goal, _moveToPointVelocity, smoothTime, Time::DeltaTime()));
        if (carriesTrackTarget)
            _trackTarget->SetPosition(target.Position());
    }
}

Task<> VirtualCameraController::ShakeRoutine(float amplitude, float frequency) {
    EnableShakeCamera(amplitude, frequency);
    co_await Delay(ONE_SHOT_SHAKE_TIME);
    DisableShakeCamera();
}

} // namespace fenceline
