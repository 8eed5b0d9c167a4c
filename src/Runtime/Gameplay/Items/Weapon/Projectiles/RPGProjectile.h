#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/ZoneStats.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// The grenade launcher's rocket. Its blast grows toward the rim, since the one at the centre has had the hit itself.
class RPGProjectile final : public BulletBase, public IPoolItem<RPGProjectile> {
public:
    struct Authored {
        BulletBase::Authored bullet;
        ExplosionZoneStats explosionStats;
    };
    explicit RPGProjectile(const Authored& authored)
        : BulletBase(authored.bullet), _explosionStats(authored.explosionStats) {}

    void Init(IObjectResolver& resolver) override;

private:
    void OnReclaim() override;

    ExplosionZoneStats _explosionStats;
    DamageSphere _sphere;
    float _expRadius = 0;
};

} // namespace fenceline
