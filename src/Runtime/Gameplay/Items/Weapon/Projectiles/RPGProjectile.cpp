/*
 * Ends the rocket's flight with a blast whose damage rises with the level distance from the
 * centre, then returns it to the pool.
 */
#include "Runtime/Gameplay/Items/Weapon/Projectiles/RPGProjectile.h"

#include "Runtime/Gameplay/Items/Weapon/IWeaponStatsModifierService.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

void RPGProjectile::Init(IObjectResolver& resolver) {
    BulletBase::Init(resolver);
    // Asked on each use of the pooled rocket, so a changed radius holds from the next shot.
    _expRadius = resolver.Resolve<IWeaponStatsModifierService>()
                     .TryModifierRPGExplosionZoneStats(_explosionStats)
                     .ExplosionRadius;
}

void RPGProjectile::OnReclaim() {
    const Vector3 center = GetTransform().Position();
    _sphere.ForEachVictim(center, _expRadius, TargetLayer(), [&](IDamageable& victim, const Vector3& position) {
        const float distance = Vector3Extensions::GetDistanceXZ(center, position);
        // With damage 50 and radius 4, a victim 3 away takes 50 * 3 / 4 = 37.5, and one at the
        // centre takes the floor of 1.
        victim.ApplyDamage(std::max(Damage() * distance / _expRadius, 1.0f), position, CriticalDamageChance());
    });
    Resolver().Resolve<IVfxSpawner>().PlayAnyVfx(VFXType::Explosion, center, nullptr);
    ReturnToPool();
}

} // namespace fenceline
