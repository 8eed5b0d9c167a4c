#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ProjectileBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// A thrown bottle, which starts a fire where it breaks. The fire's damage is its own, not the weapon's.
class MolotovShell final : public ProjectileBase, public IPoolItem<MolotovShell> {
public:
    struct Authored {
        ProjectileBase::Authored projectile;
        FireZoneStats stats;
    };
    explicit MolotovShell(const Authored& authored) : ProjectileBase(authored.projectile), _stats(authored.stats) {}

    LayerMask TargetLayer() const override { return GetCollider().IncludeLayers(); }

private:
    void OnAnyCollision(const Collision& collision) override;
    void OnProjectileDispose() override { ReturnToPool(); }

    FireZoneStats _stats;
};

} // namespace fenceline
