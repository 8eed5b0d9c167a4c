/*
 * Holds authored weapon stats to their lower limits, passing Require the field's name and the rule
 * it must meet.
 */
#include "Runtime/Gameplay/Items/Weapon/WeaponStats.h"

#include "Engine/Assets/JsonBinding.h"

namespace fenceline {

void WeaponStats::Check(const JsonNode& node) const {
    Require(MaxAmmunition >= 1, node, "MaxAmmunition", "must be at least 1");
    Require(AttackRange > 0, node, "AttackRange", "must be above 0");
    // Zero passes here, unlike for the range.
    Require(Cooldown >= 0, node, "Cooldown", "must not be negative");
    Require(FireSourceCount >= 1, node, "FireSourceCount", "must be at least 1");
}

} // namespace fenceline
