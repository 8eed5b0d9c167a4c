/*
 * Checks the weapons' numbers as they are loaded, the shared stats first.
 */
#include "Content/Weapons/WeaponsConfig.h"

namespace fenceline {

void WeaponTuning::Check(const JsonNode& node) const {
    WeaponStats::Check(node);
    Require(Health >= 1, node, "Health", "must be at least 1");
    Require(ProjectileSpeed > 0, node, "ProjectileSpeed", "must be above 0");
}

void WeaponsConfig::Check(const JsonNode& node) const {
    // Keys in a map are unique, so equal counts mean that no type is missing.
    Require(Weapons.size() == EnumValues<WeaponType>().size(), node, "Weapons", "must have an entry for every weapon");
}

} // namespace fenceline
