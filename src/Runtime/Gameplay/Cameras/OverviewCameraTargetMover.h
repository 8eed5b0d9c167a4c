#pragma once

#include "Engine/Core/Geometry.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"

#include <functional>

namespace fenceline {

class Transform;
struct MapOverviewConfig;

/// Keeps the ground that the finger took hold of under the finger, by moving the camera's target the other way.
class OverviewCameraTargetMover final : public IOverviewCameraTargetMover {
public:
    using BoundsSource = std::function<Bounds(const Vector3&)>;

    explicit OverviewCameraTargetMover(const MapOverviewConfig& config) : _config(config) {}

    void Setup(Transform& cameraTarget, BoundsSource boundsSource);

    void OnStart(const Ray& ray);
    void OnMove(const Ray& ray);
    void OnStop();
    /// The glide after the finger has lifted.
    void OnUpdate();

    void SetNextPositionImmediately(const Vector3& targetPosition) override;
    void SetEnableMoving(bool isMoving) override { _isCanMoving = isMoving; }
    Vector3 GetNearClampedPosition(const Vector3& targetPos) const override;

private:
    void MoveTarget();

    const MapOverviewConfig& _config;
    Transform* _cameraTarget = nullptr;
    BoundsSource _boundsSource;
    Plane _plane;
    // On the ground, under the finger.
    Vector3 _startPoint;
    Vector3 _endPoint;
    Vector3 _previousEndPoint;

    Vector3 _targetDirection;
    Vector3 _nextTargetPosition;
    Vector3 _inertiaVelocity; ///< Units per frame.
    Vector3 _curInertiaVelocity;
    bool _isMovingPointerProcess = false;
    bool _isCanMoving = false;
};

} // namespace fenceline
