#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

/// What the survivors shelter behind.
class IFortification {
public:
    virtual ~IFortification() = default;
    virtual Vector3 MyPosition() const = 0;
};

} // namespace fenceline
