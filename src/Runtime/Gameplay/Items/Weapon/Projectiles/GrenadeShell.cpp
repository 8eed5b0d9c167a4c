/*
 * Burns the fuse after a contact and then blows the shell up, hurting everyone the sphere finds
 * with the full damage, whatever their distance. The fuse length is the authored one; the modifier
 * service is asked at the blast, so the radius is the one in force then.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/GrenadeShell.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"

namespace fenceline {

void GrenadeShell::OnAnyCollision(const Collision&) { StartRoutine(BurnFuseAsync(_fuseCts.Renew())); }

Task<> GrenadeShell::BurnFuseAsync(CancellationToken token) {
    co_await Delay(_authored.explosionStats.ExplosionDelay, token);
    Explode();
}

void GrenadeShell::Explode() {
    const Vector3 center = GetTransform().Position();
    const ExplosionZoneStats stats =
        Resolver().Resolve<IWeaponStatsModifierService>().TryModifierGrenadeExplosionZoneStats(
            _authored.explosionStats);
    _sphere.ForEachVictim(center, stats.ExplosionRadius, TargetLayer(),
                          [&](IDamageable& victim, const Vector3& position) {
                              victim.ApplyDamage(CurrentDamage(), position, _authored.criticalDamageChance);
                          });
    PlayVfx(VFXType::Explosion, center);
    // A shell already disposed of is not returned to its pool a second time.
    if (!IsDisposed())
        Dispose();
    // Its voice plays on after the shell is back in its pool.
    PlaySound(PlayingClip());
}

} // namespace fenceline
