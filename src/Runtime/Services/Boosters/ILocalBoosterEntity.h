#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Services/Boosters/LocalBoosterType.h"

namespace fenceline {

/// Something that the speed-up button makes faster.
class ILocalBoosterEntity {
public:
    virtual ~ILocalBoosterEntity() = default;

    virtual bool IsActiveBooster() const = 0;
    virtual Vector3 MyPosition() const = 0;
    virtual LocalBoosterType BoosterType() const = 0;
    virtual void ActivateLocalBooster() = 0;
    /// Also called on an entity that isn't sped up.
    virtual void DeactivateLocalBooster() = 0;
};

} // namespace fenceline
