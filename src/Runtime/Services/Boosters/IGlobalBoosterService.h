#pragma once

#include "Runtime/Services/Boosters/UpgradeModifierType.h"

namespace fenceline {

/// The modifiers bought in this location's shop.
class IGlobalBoosterService {
public:
    virtual ~IGlobalBoosterService() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    /// `baseValue` as changed by every modifier of that type, if any.
    virtual float TryModifierValue(UpgradeModifierType modType, float baseValue) const = 0;
};

} // namespace fenceline
