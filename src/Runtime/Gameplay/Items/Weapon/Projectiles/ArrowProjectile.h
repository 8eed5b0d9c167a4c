#pragma once

#include "Runtime/Gameplay/Items/Weapon/DamageZones/DamageSphere.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/BulletBase.h"
#include "Runtime/Services/ObjectPool/IPoolItem.h"

namespace fenceline {

/// An ordinary bullet until the piercing upgrade is bought. Then it flies on through the crowd, weakening with each
/// hit, until its time is up.
class ArrowProjectile final : public BulletBase, public IPoolItem<ArrowProjectile> {
public:
    struct Authored {
        BulletBase::Authored bullet;
        float lifeTime = 3; ///< Seconds, when piercing.
        float piercingArrowModeDamageRadius = 0.2f;
    };
    explicit ArrowProjectile(const Authored& authored)
        : BulletBase(authored.bullet), _lifeTime(authored.lifeTime),
          _damageRadius(authored.piercingArrowModeDamageRadius) {}

    void Init(IObjectResolver& resolver) override;

private:
    void OnPush(const ProjectileDestinationPoint& destination, ITarget* target) override;
    void Fly() override;
    void OnReclaim() override { ReturnToPool(); }
    void CheckHits();

    float _lifeTime;
    float _damageRadius;
    PiercingFlight _flight;
    DamageSphere _sphere;
    float _runningDamage = 0;
    bool _isPiercing = false;
};

} // namespace fenceline
