#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// Anything that takes damage. It is looked for on the object of the collider that was hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void ApplyDamage(float damage, const Vector3& hitPoint) = 0;
    /// The chance, from 0 to 1, never changes the amount: it decides whether a killing hit breaks the body apart.
    virtual void ApplyDamage(float damage, const Vector3& hitPoint, float criticalDamageChance) = 0;
};

} // namespace fenceline
