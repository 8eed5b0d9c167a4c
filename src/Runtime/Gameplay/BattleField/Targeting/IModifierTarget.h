#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(DamageModifierType, FIRE)

/// Someone who can suffer damage over time.
class IModifierTarget {
public:
    virtual ~IModifierTarget() = default;
    /// Ignored while it already holds a modifier of that type.
    virtual void TryAddDamageModifier(DamageModifierType modifierType, float damagePerSecond, float delay) = 0;
};

} // namespace fenceline
