#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class ParticleSystem;
class Transform;

/// Where shots come out, and how many at a time.
struct Barrel {
    Transform* weaponMuzzle = nullptr;
    ParticleSystem* shotVFX = nullptr; ///< Optional.
    int sourceCount = 1;
    Vector3 spread; ///< How far each axis of the unit direction may stray; zero shoots true.

    /// The muzzle's forward direction, strayed afresh.
    Vector3 NextDirection() const;
    void Flash() const;
};

} // namespace fenceline
