#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class ISurvivor;

/// One spot of the defenders' row behind the fence.
class IAttackPoint {
public:
    virtual ~IAttackPoint() = default;

    virtual bool IsHasOwner() const = 0;
    virtual Vector3 MyPosition() const = 0;
    /// Replaces any earlier owner.
    virtual void Take(const ISurvivor& owner) = 0;
    virtual void Release() = 0;
    virtual bool IsContainsOwner(const ISurvivor& survivor) const = 0;
};

} // namespace fenceline
