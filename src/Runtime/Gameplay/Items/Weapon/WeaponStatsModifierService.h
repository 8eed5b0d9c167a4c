/*
 * Declares the service that turns base weapon figures into current ones, using the store for
 * damage and the global boosters for the rest. Construction only keeps references; the store is
 * looked up in Init. The queries are const and leave the service unchanged, so they can be
 * repeated as often as needed.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"

namespace fenceline {

class CustomDI;
class IGlobalBoosterService;
class IStoreInfo;
// A scoped enum has int beneath it by default, so this declaration is enough to pass it by value.
enum class UpgradeModifierType;

class WeaponStatsModifierService final : public IWeaponStatsModifierService {
public:
    WeaponStatsModifierService(CustomDI& customDI, IGlobalBoosterService& globalBoosterService)
        : _customDI(customDI), _globalBoosterService(globalBoosterService) {}

    void Init() override;
    float GetCurrentDamage(WeaponType weaponType) const override;
    WeaponStats TryModifierWeapon(const WeaponBase& weapon) const override;
    FireZoneStats TryModifierMolotovFireZoneStats(FireZoneStats stats) const override;
    ExplosionZoneStats TryModifierGrenadeExplosionZoneStats(ExplosionZoneStats stats) const override;
    ExplosionZoneStats TryModifierRPGExplosionZoneStats(ExplosionZoneStats stats) const override;
    float TryModifierSawProjectileSize(float projectileRadiusBase) const override;
    bool IsCanActiveCrossbowPiercingArrowMode() const override;

private:
    /// A count drops its fraction.
    template <class Value>
    void Modify(Value& value, UpgradeModifierType type) const;

    // Kept for Init, which looks up the store through it.
    CustomDI& _customDI;
    IGlobalBoosterService& _globalBoosterService;
    // Not owned. Null until Init finds a store, and GetCurrentDamage checks for that.
    IStoreInfo* _store = nullptr;
};

} // namespace fenceline
