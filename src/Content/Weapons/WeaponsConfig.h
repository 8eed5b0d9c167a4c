#pragma once

#include "Engine/Assets/Assets.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponStats.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"

namespace fenceline {

struct WeaponTuning : WeaponStats {
    int Health = 1; ///< Clips that the weapon lasts.
    float ProjectileSpeed = 10;
    float Spread = 0; ///< How far a straight shot may stray sideways, per unit flown.

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(WeaponTuning, (WeaponStats), (Health, ProjectileSpeed, Spread))

/// The numbers of the weapon templates that matter to the balance: assets/config/weapons.json.
struct WeaponsConfig {
    static constexpr std::string_view FOLDER = "config";
    static const WeaponsConfig& Get() { return Assets::Get<WeaponsConfig>("weapons"); }

    std::map<WeaponType, WeaponTuning> Weapons; ///< Has every type.
    ExplosionZoneStats Grenade;
    ExplosionZoneStats Rocket;
    FireZoneStats MolotovFire;
    float FlameRadius = 0.1f;
    float SawRadius = 0.3f;
    float StickRange = 1;
    float StoneRange = 1;
    float StoneDamage = 3;

    void Check(const JsonNode& node) const;
};
BOOST_DESCRIBE_STRUCT(WeaponsConfig, (),
                      (Weapons, Grenade, Rocket, MolotovFire, FlameRadius, SawRadius, StickRange, StoneRange,
                       StoneDamage))

} // namespace fenceline
