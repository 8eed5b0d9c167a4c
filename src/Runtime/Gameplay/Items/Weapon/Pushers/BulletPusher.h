#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/IBullet.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/Barrel.h"
#include <functional>

namespace fenceline {

/// Fires projectiles that fly by themselves.
class BulletPusher {
public:
    struct Authored {
        Barrel barrel;
        float speed = 10;
    };
    /// Makes a projectile at the muzzle and gives it its damage.
    using Spawn = std::function<IBullet&(const Transform& muzzle)>;

    /// How far a shot goes that meets nothing.
    static constexpr float MAX_DIST = 100;

    explicit BulletPusher(const Authored& authored) : _barrel(authored.barrel), _speed(authored.speed) {}

    /// Straight shots. What each will hit is settled now, by a ray.
    void PerformAttack(const Spawn& spawnFunc) const;
    /// Homing shots; without a target they fly straight on and hit nothing.
    void PerformAttackAccuracy(const Spawn& spawnFunc, ITarget* target) const;

    Transform& Muzzle() const { return *_barrel.weaponMuzzle; }
    void SetPushSpeed(float speed) { _speed = speed; }
    int CurrentFireSourceCount() const { return _barrel.sourceCount; }
    void SetSourceCount(int count) { _barrel.sourceCount = count; }

private:
    Barrel _barrel;
    float _speed;
};

} // namespace fenceline
