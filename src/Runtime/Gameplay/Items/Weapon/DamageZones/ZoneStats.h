#pragma once

#include <boost/describe/class.hpp>

namespace fenceline {

class JsonNode;

struct FireZoneStats {
    float Damage = 1;              ///< Every half second, to what can be damaged but cannot burn.
    float FireDamagePerSecond = 5; ///< To those who catch fire.
    float Radius = 1;
    float FireDuration = 1; ///< Seconds.

    FireZoneStats Copy() const { return *this; }
    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(FireZoneStats, (), (Damage, FireDamagePerSecond, Radius, FireDuration))

struct ExplosionZoneStats {
    float ExplosionDelay = 1; ///< Seconds from the last contact to the blast.
    float ExplosionRadius = 2;

    ExplosionZoneStats Copy() const { return *this; }
    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(ExplosionZoneStats, (), (ExplosionDelay, ExplosionRadius))

} // namespace fenceline
