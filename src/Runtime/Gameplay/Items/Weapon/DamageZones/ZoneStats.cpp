/*
 * Checks zone stats field by field, passing on the node, the field's name and the rule it must
 * keep.
 */
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"

#include "Engine/Assets/JsonBinding.h"

namespace fenceline {

void FireZoneStats::Check(const JsonNode& node) const {
    Require(Damage >= 0, node, "Damage", "must not be negative");
    Require(FireDamagePerSecond >= 0, node, "FireDamagePerSecond", "must not be negative");
    // No damage is allowed, but a zone without size or duration is not. NaN fails these
    // comparisons too.
    Require(Radius > 0, node, "Radius", "must be above 0");
    Require(FireDuration > 0, node, "FireDuration", "must be above 0");
}

void ExplosionZoneStats::Check(const JsonNode& node) const {
    // 0 passes: the blast may follow the contact at once.
    Require(ExplosionDelay >= 0, node, "ExplosionDelay", "must not be negative");
    Require(ExplosionRadius > 0, node, "ExplosionRadius", "must be above 0");
}

} // namespace fenceline
