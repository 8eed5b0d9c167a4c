#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Characters/UnitType.h"

namespace fenceline {

/// A fighter of either side.
class IHunter {
public:
    virtual ~IHunter() = default;

    virtual UnitType MyType() const = 0;
    virtual Vector3 MyPosition() const = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace fenceline
