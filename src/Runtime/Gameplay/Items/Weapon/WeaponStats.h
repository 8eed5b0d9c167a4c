#pragma once

#include <boost/describe/class.hpp>

namespace fenceline {

class JsonNode;

struct WeaponStats {
    int MaxAmmunition = 1; ///< Shots to a reload; for the flamer, seconds of flame.
    float AttackRange = 5;
    float Cooldown = 1;      ///< Seconds between attacks.
    int FireSourceCount = 1; ///< The shotgun's pellets.

    WeaponStats Copy() const { return *this; }
    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(WeaponStats, (), (MaxAmmunition, AttackRange, Cooldown, FireSourceCount))

} // namespace fenceline
