/*
 * Runs the shared part of a weapon's life: refreshing its stats, counting ammunition and wear, and
 * announcing attacks. Init must come before the first attack, because the stats are read through a
 * service found there.
 */
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"

#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

WeaponBase::WeaponBase(const Authored& authored)
    : WeaponSoundPlayer(authored.sound), _statsBase(authored.statsBase), _weaponStats(authored.statsBase),
      _health(authored.health) {}

void WeaponBase::Init(IObjectResolver& resolver) {
    ProductBase::Init(resolver);
    // A weapon that is initialised again starts with no wear.
    _currentHealth = _health;
    if (!_weaponStatsService) {
        _weaponStatsService = &resolver.Resolve<IWeaponStatsModifierService>();
        _itemGenerator = &resolver.Resolve<IItemGenerator>();
    }
    TryModifierStats();
}

void WeaponBase::TryModifierStats() {
    _currentDamage = _weaponStatsService->GetCurrentDamage(GetWeaponType());
    _weaponStats = _weaponStatsService->TryModifierWeapon(*this);
}

void WeaponBase::PerformAttack(const Vector3& targetPosition) {
    // Comes first, so that projectiles spawned further down carry the current damage.
    TryModifierStats();
    _ammo -= 1;
    // The shot that empties the clip pays for it: with a health of 2, the second emptied clip
    // makes IsTotalWear true.
    if (!IsHasAmmo())
        SpendClip();
    PlaySound(PlayingClip());
    OnPerformAttack(targetPosition);
    AnyAttackEvent.Raise(*this);
}

} // namespace fenceline
