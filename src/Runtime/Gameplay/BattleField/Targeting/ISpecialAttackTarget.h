#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(SpecialAttackType, TurningIntoZombies)

/// Someone who can be bitten.
class ISpecialAttackTarget {
public:
    virtual ~ISpecialAttackTarget() = default;
    virtual void ApplySpecialDamage(SpecialAttackType type, float damage) = 0;
};

} // namespace fenceline
