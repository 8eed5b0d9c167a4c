#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// The building that a side marches on: the fence for the zombies, the evil source for the survivors.
class IMainTarget {
public:
    virtual ~IMainTarget() = default;

    virtual Vector3 MyPosition() const = 0;
    /// The point to attack from.
    virtual Vector3 AttackPosition() const = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace fenceline
