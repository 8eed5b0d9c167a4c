#pragma once

#include "Runtime/Gameplay/Items/Weapon/Projectiles/IProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/Barrel.h"
#include <functional>

namespace fenceline {

/// Makes a projectile at the muzzle and gives it its damage.
using SpawnProjectile = std::function<IProjectile&(const Transform& muzzle)>;

/// Shoves physical projectiles along the muzzle.
class ProjectilePusher {
public:
    struct Authored {
        Barrel barrel;
        ForceMode forceMode = ForceMode::Impulse;
        float force = 10;
    };
    explicit ProjectilePusher(const Authored& authored) : _authored(authored) {}

    void PerformAttack(const SpawnProjectile& spawnFunc) const;

private:
    Authored _authored;
};

/// Lobs a projectile of mass 1 at a point.
class BallisticsProjectilePusher {
public:
    struct Authored {
        Transform* weaponMuzzle = nullptr;
        ForceMode forceMode = ForceMode::Impulse;
        float pushDegree = 45;     ///< Above the line to the target.
        float distanceOffset = -2; ///< Negative falls short, which suits a target that is coming closer.
    };
    explicit BallisticsProjectilePusher(const Authored& authored) : _authored(authored) {}

    void PerformAttack(const SpawnProjectile& spawnFunc, const Vector3& targetPosition) const;

private:
    Authored _authored;
};

} // namespace fenceline
