/*
 * Defines a pooled projectile that adds an area hit to the base's flight: the base reports a
 * collision and the end of use through two overrides, which deal the damage and return the stone
 * to its pool.
 */
#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ProjectileBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// A stone that a zombie has thrown.
class StoneProjectile final : public ProjectileBase, public IPoolItem<StoneProjectile> {
public:
    struct Authored {
        ProjectileBase::Authored projectile;
        // Limits who is hurt by the impact, not what the stone can collide with.
        LayerMask targetLayerMask;
        float damage = 3;
    };
    explicit StoneProjectile(const Authored& authored)
        : ProjectileBase(authored.projectile), _targetLayerMask(authored.targetLayerMask), _damage(authored.damage) {}

    void Init(IObjectResolver& resolver) override;
    LayerMask TargetLayer() const override { return _targetLayerMask; }

private:
    void OnAnyCollision(const Collision& collision) override;
    void OnProjectileDispose() override { ReturnToPool(); }

    LayerMask _targetLayerMask;
    // The authored value, kept so that Init can give it to the base again for the next throw.
    float _damage;
    DamageSphere _sphere;
};

} // namespace fenceline
