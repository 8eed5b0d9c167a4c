#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/LayerMask.h"

namespace fenceline {

/// A projectile that is pushed once and then flown by physics.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual Vector3 Forward() const = 0;
    virtual LayerMask TargetLayer() const = 0;
    virtual void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) = 0;
    virtual void PushByPhysics(const Vector3& force, ForceMode forceMode) = 0;
    virtual void SetDamage(float damage) = 0;
    virtual void SetDamageMultiplier(float multiplier) = 0;
};

} // namespace fenceline
