#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/LayerMask.h"

namespace fenceline {

class IDamageable;
class ITarget;

/// A projectile that moves itself toward an end point. The damageable and the target of a push may be null.
class IBullet {
public:
    virtual ~IBullet() = default;

    virtual float Damage() const = 0;
    virtual LayerMask TargetLayer() const = 0;
    virtual void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) = 0;
    /// Homes on the target.
    virtual void PushAccuracy(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) = 0;
    virtual void SetDamage(float damage) = 0;
    /// Flies straight.
    virtual void PushSimple(const Vector3& endPoint, float speed, IDamageable* damageable, ITarget* target) = 0;
};

} // namespace fenceline
