/*
 * Works out what a weapon currently does, from two sources: damage comes from the store zone that
 * sells the weapon, and the other figures come from base values passed through the global
 * boosters. Results are returned as new values and nothing is cached, so callers ask again to pick
 * up a change. WeaponBase does so on Init and before each attack.
 */
#include "Runtime/Gameplay/Items/Weapon/WeaponStatsModifierService.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Items/ProductExtensions.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"

namespace fenceline {

// Boosters work in floats, so an integer stat is converted there and back. The cast cuts towards
// zero: a boosted count of 6.9 becomes 6.
template <class Value>
void WeaponStatsModifierService::Modify(Value& value, UpgradeModifierType type) const {
    value = static_cast<Value>(_globalBoosterService.TryModifierValue(type, static_cast<float>(value)));
}

// Until this has found a store, GetCurrentDamage answers 1 for any weapon.
void WeaponStatsModifierService::Init() { _store = _customDI.Resolve<IStoreInfo>(); }

float WeaponStatsModifierService::GetCurrentDamage(WeaponType weaponType) const {
    if (_store)
        for (const IProductZone* zone : _store->ProductZones())
            if (const ProductType product = zone->MyProduct();
                ProductExtensions::IsWeapon(product) && ProductExtensions::ProductToWeapon(product) == weaponType)
                return zone->WeaponDamage();
    // Reached without a store, or when no zone sells this weapon.
    return 1;
}

WeaponStats WeaponStatsModifierService::TryModifierWeapon(const WeaponBase& weapon) const {
    // Starts from the base stats and not the current ones. Otherwise a boost would be applied
    // again on top of itself at each attack.
    WeaponStats stats = weapon.StatsBase().Copy();
    switch (weapon.GetWeaponType()) {
    case WeaponType::GUN: Modify(stats.Cooldown, UpgradeModifierType::GUN_ATTACK_SPEED); break;
    case WeaponType::SHOTGUN: Modify(stats.FireSourceCount, UpgradeModifierType::SHOTGUN_ADD_FIRE_BULLET); break;
    case WeaponType::AXE: Modify(stats.MaxAmmunition, UpgradeModifierType::AXE_ADD_AMMO); break;
    case WeaponType::MACHINE: Modify(stats.MaxAmmunition, UpgradeModifierType::MACHINE_ADD_AMMO); break;
    // The remaining weapons keep their base stats here.
    default: break;
    }
    return stats;
}

// The parameter is a copy that is changed and returned, so the caller's own stats stay as they
// were.
FireZoneStats WeaponStatsModifierService::TryModifierMolotovFireZoneStats(FireZoneStats stats) const {
    Modify(stats.FireDuration, UpgradeModifierType::MOLOTOV_ADD_FIRE_DURATION);
    return stats;
}

ExplosionZoneStats WeaponStatsModifierService::TryModifierGrenadeExplosionZoneStats(ExplosionZoneStats stats) const {
    Modify(stats.ExplosionRadius, UpgradeModifierType::GRENADE_ADD_EXP_RADIUS);
    return stats;
}

ExplosionZoneStats WeaponStatsModifierService::TryModifierRPGExplosionZoneStats(ExplosionZoneStats stats) const {
    Modify(stats.ExplosionRadius, UpgradeModifierType::RPG_ADD_EXP_RADIUS);
    return stats;
}

float WeaponStatsModifierService::TryModifierSawProjectileSize(float projectileRadiusBase) const {
    return _globalBoosterService.TryModifierValue(UpgradeModifierType::SAW_ADD_PROJECTILE_RADIUS, projectileRadiusBase);
}

bool WeaponStatsModifierService::IsCanActiveCrossbowPiercingArrowMode() const {
    // The base value is 0, so the mode is on only when a booster lifts it above that.
    return _globalBoosterService.TryModifierValue(UpgradeModifierType::CROSSBOW_MULTI_DAMAGE_ARROW, 0) > 0;
}

} // namespace fenceline
