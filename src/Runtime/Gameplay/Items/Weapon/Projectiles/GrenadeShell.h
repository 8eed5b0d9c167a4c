/*
 * A physics projectile whose contacts only light a fuse; the blast and the return to the pool
 * follow when it runs out. The base handles contacts and disposal, and this class adds the blast.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ProjectileBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// A thrown grenade. Every bounce restarts its fuse, so its dispose type has to be `Manual`.
class GrenadeShell final : public ProjectileBase, public IPoolItem<GrenadeShell> {
public:
    struct Authored {
        ProjectileBase::Authored projectile;
        ExplosionZoneStats explosionStats;
        float criticalDamageChance = 0.7f;
        LayerMask targetLayerMask;
    };
    explicit GrenadeShell(const Authored& authored) : ProjectileBase(authored.projectile), _authored(authored) {}

    LayerMask TargetLayer() const override { return _authored.targetLayerMask; }

private:
    void OnAnyCollision(const Collision&) override;
    void OnProjectileDispose() override { ReturnToPool(); }
    Task<> BurnFuseAsync(CancellationToken token);
    void Explode();

    // The base keeps its own `_authored` private, so the blast's settings are read from this one.
    Authored _authored;
    DamageSphere _sphere;
    // Renewed on each contact, so that one fuse counts.
    CancellationSource _fuseCts;
};

} // namespace fenceline
