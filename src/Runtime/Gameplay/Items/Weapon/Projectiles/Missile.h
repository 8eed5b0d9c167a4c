#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// The rocket of the missile strike. Everyone in its blast takes the full damage.
class Missile final : public BulletBase, public IPoolItem<Missile> {
public:
    explicit Missile(const Authored& authored) : BulletBase(authored) {}

    void SetExplosionRadius(float radius) { _explosionRadius = radius; }

private:
    void OnReclaim() override;

    DamageSphere _sphere;
    float _explosionRadius = 2;
};

} // namespace fenceline
