/*
 * Gives gameplay code weapons, projectiles and fire zones by reference, hiding the concrete
 * classes and their templates. Items chosen by an enum are set down at a point, while projectiles
 * start from a transform that supplies both position and rotation.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class FireZone;
class IBullet;
class IProjectile;
class Missile;
class SimpleWeaponBase;
class Transform;
class WeaponBase;
enum class SimpleWeaponType;
enum class WeaponType;

/// Weapons and what they launch, all pooled. A projectile takes the pose of its spawn point.
class IWeaponFactory {
public:
    virtual ~IWeaponFactory() = default;

    // WeaponFactory throws std::logic_error if the type has no template in its catalogue.
    virtual WeaponBase& CreateWeaponProduct(WeaponType type, const Vector3& origin) = 0;
    // The spawn point is read during the call for its position and rotation. The same holds for
    // the other methods that take a Transform.
    virtual IProjectile& CreateBulletShellCasing(const Transform& spawnPoint) = 0;
    virtual IBullet& CreateBullet(const Transform& spawnPoint) = 0;
    virtual IBullet& CreateGrenadeLauncherProjectile(const Transform& spawnPoint) = 0;
    virtual IProjectile& CreateGrenadeProjectile(const Transform& spawnPoint) = 0;
    virtual IProjectile& CreateMolotovProjectile(const Transform& spawnPoint) = 0;
    virtual IProjectile& CreateStoneProjectile(const Transform& spawnPoint) = 0;
    virtual IBullet& CreateAxeProjectile(const Transform& spawnPoint) = 0;
    virtual FireZone& CreateFireZone(const Vector3& position) = 0;
    virtual SimpleWeaponBase& CreateSimpleWeapon(SimpleWeaponType type, const Vector3& origin) = 0;
    virtual IBullet& CreateArrowProjectile(const Transform& spawnPoint) = 0;
    virtual IBullet& CreateSawProjectile(const Transform& spawnPoint) = 0;
    virtual Missile& CreateMissile(const Transform& spawnPoint) = 0;
};

} // namespace fenceline
