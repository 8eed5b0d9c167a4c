#include "Runtime/Gameplay/Cameras/VirtualCameraController.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/Screen.h"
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
/// Width over height of the narrowest screen that the configured size is shown at as it stands.
constexpr float WIDTH_KEPT_BELOW = 9.0f / 16;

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
    // Departs from taking the configured size and offsets as they stand. The battlefield and the yard are laid out for
    // the width that the size shows at 9:16, and the HUD's bottom row for what lies at the foot of that view. A taller
    // phone would show them narrower, with the defenders at the ends and the stations at the sides off the screen or
    // under the skills. There the view keeps that width, and its foot: the height that it gains shows more of the map
    // above. A wider screen, a tablet's, shows more at the sides.
    const Vector2 screen = Screen::Get().Size();
    const float size = settings.OrtoSize * std::max(1.0f, WIDTH_KEPT_BELOW * screen.y / screen.x);
    const Vector3 ahead = glm::normalize(settings.ComposerOffset - settings.BodyOffset);
    const Vector3 screenUp = glm::normalize(UP - ahead * glm::dot(UP, ahead));
    const Vector3 rise = screenUp * (size - settings.OrtoSize);
    _gameCamera.Lens().SetOrthographicSize(size);
    _gameCamera.SetFollowOffset(settings.BodyOffset + rise);
    _gameCamera.SetFollowDamping(settings.BodyDamping);
    _gameCamera.SetAimOffset(settings.ComposerOffset + rise);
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
