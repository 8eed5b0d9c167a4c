/*
 * Turns rays under a finger into movement of the camera's target, and lets it glide on after
 * release. Drag and glide both set a wanted position, which MoveTarget pulls softly towards the
 * limits before applying it; SetNextPositionImmediately skips that pull. Setup must come first, as
 * it stores the target and the source of the limits.
 */
#include "Runtime/Gameplay/Cameras/OverviewCameraTargetMover.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Data/Configs/MapOverviewConfig.h"

namespace fenceline {

void OverviewCameraTargetMover::Setup(Transform& cameraTarget, BoundsSource boundsSource) {
    _cameraTarget = &cameraTarget;
    _boundsSource = std::move(boundsSource);
    SetNextPositionImmediately(cameraTarget.Position() + _config.CameraTargetStarUpOffset);
    // Until this is set, OnStart ignores touches, so no drag can begin without a target.
    _isCanMoving = true;
}

void OverviewCameraTargetMover::OnStart(const Ray& ray) {
    if (const std::optional<Vector3> ground = _plane.Intersect(ray); ground && _isCanMoving) {
        _startPoint = _endPoint = *ground;
        _isMovingPointerProcess = true;
    }
}

void OverviewCameraTargetMover::OnMove(const Ray& ray) {
    if (_isMovingPointerProcess) {
        if (const std::optional<Vector3> ground = _plane.Intersect(ray)) {
            _endPoint = *ground;
            // If the finger goes from x = 5 to x = 3, the target moves by +2, which brings the
            // held point back under it. A clamped axis is multiplied by 0.
            _targetDirection = (_startPoint - _endPoint) * Vector3{!_config.ClampAxisX, 1, !_config.ClampAxisZ};
            _nextTargetPosition = _cameraTarget->Position() + _targetDirection;
        }
        _inertiaVelocity = Normalized(_targetDirection) * glm::distance(_previousEndPoint, _endPoint);
        _previousEndPoint = _endPoint;
    }
    MoveTarget();
}

void OverviewCameraTargetMover::OnStop() {
    _isMovingPointerProcess = false;
    _startPoint = _endPoint;
    _targetDirection = {};
    _nextTargetPosition = _cameraTarget->Position();
    _inertiaVelocity = ClampLength(_inertiaVelocity, _config.MaxInertiaMagnitude);
}

void OverviewCameraTargetMover::OnUpdate() {
    if (!_config.IsUseInertia || _isMovingPointerProcess || _inertiaVelocity == Vector3{})
        return;
    _nextTargetPosition = _cameraTarget->Position() + _inertiaVelocity;
    // This frame has already used the velocity; the damping towards zero shortens the next step.
    _inertiaVelocity = SmoothDamp(ClampLength(_inertiaVelocity, _config.MaxInertiaMagnitude), {}, _curInertiaVelocity,
                                  _config.InertiaDamping, Time::DeltaTime());
    MoveTarget();
}

void OverviewCameraTargetMover::SetNextPositionImmediately(const Vector3& targetPosition) {
    _nextTargetPosition = targetPosition;
    _cameraTarget->SetPosition(targetPosition);
    // Without this, a leftover glide would carry the target away from the place just set.
    _inertiaVelocity = {};
}

Vector3 OverviewCameraTargetMover::GetNearClampedPosition(const Vector3& targetPos) const {
    // The range reaches the box's whole size, not half of it, to each side of its centre.
    const Bounds box = _boundsSource(_cameraTarget->Position());
    Vector3 inRange = Bounds{box.center, box.Size()}.ClosestPoint(targetPos);
    inRange.y = targetPos.y;
    // Inside the range nothing changes. With x at 24, a limit of 20 and a factor of 0.1, the
    // result is 23.6.
    return Lerp(targetPos, inRange, Time::DeltaTime() * _config.ClampZoneSpeed);
}

void OverviewCameraTargetMover::MoveTarget() {
    const Vector3 position = GetNearClampedPosition(_nextTargetPosition);
    _cameraTarget->SetPosition({position.x, 0, position.z});
}

} // namespace fenceline
