#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// The invisible point that the camera follows and a drag moves.
class IOverviewCameraTargetMover {
public:
    virtual ~IOverviewCameraTargetMover() = default;

    /// With no regard for the map's limits.
    virtual void SetNextPositionImmediately(const Vector3& targetPosition) = 0;
    /// Blocks new drags; one that is under way goes on.
    virtual void SetEnableMoving(bool isMoving) = 0;
    /// The point after one step of the soft pull into the map's limits.
    virtual Vector3 GetNearClampedPosition(const Vector3& targetPos) const = 0;
};

} // namespace fenceline
