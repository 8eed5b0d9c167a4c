#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponStats.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"

namespace fenceline {

class WeaponBase;

/// What the store and the upgrade shop make of a weapon. Every answer is worked out afresh, so a purchase counts from
/// the next shot.
class IWeaponStatsModifierService {
public:
    virtual ~IWeaponStatsModifierService() = default;

    /// Once the map and its store exist.
    virtual void Init() = 0;
    /// That of the first product zone that makes the weapon, or 1 when none does.
    virtual float GetCurrentDamage(WeaponType weaponType) const = 0;
    virtual WeaponStats TryModifierWeapon(const WeaponBase& weapon) const = 0;
    virtual FireZoneStats TryModifierMolotovFireZoneStats(FireZoneStats stats) const = 0;
    virtual ExplosionZoneStats TryModifierGrenadeExplosionZoneStats(ExplosionZoneStats stats) const = 0;
    virtual ExplosionZoneStats TryModifierRPGExplosionZoneStats(ExplosionZoneStats stats) const = 0;
    virtual float TryModifierSawProjectileSize(float projectileRadiusBase) const = 0;
    virtual bool IsCanActiveCrossbowPiercingArrowMode() const = 0;
};

} // namespace fenceline
