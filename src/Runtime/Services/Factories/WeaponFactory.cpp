/*
 * Supplies weapons, projectiles and fire zones from pools. Weapons and simple weapons are looked
 * up by type in a catalogue, with a pool for each type, while each kind of projectile has one
 * template and one pool. Projectiles go through Launch, and the other items are positioned and
 * initialised in their own methods. In both cases the position is set before Init, so Init can
 * rely on it.
 */
#include "Runtime/Services/Factories/WeaponFactory.h"

#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/StoneProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ArrowProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/AxeProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Bullet.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/GrenadeShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Missile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/MolotovShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/RPGProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/SawProjectile.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/ShellCasing.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"

namespace fenceline {
namespace {

// The step shared by all projectiles: copy the spawn point's pose, then initialise. The projectile
// is not attached to the spawn point here. T is the concrete class from the template, so the pose
// and Init calls need no cast, and callers convert the result to the interface they return.
template <class T>
T& Launch(T& projectile, const Transform& spawnPoint, IObjectResolver& resolver) {
    projectile.GetTransform().SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    projectile.Init(resolver);
    return projectile;
}

} // namespace

WeaponBase& WeaponFactory::CreateWeaponProduct(WeaponType type, const Vector3& origin) {
    // Throws std::logic_error if the type is not in the catalogue. A failed request makes no pool,
    // so the next one searches again.
    auto& item = Take(_config.Weapons, type, "Weapon_{0}_POOL", 10);
    // Only the position is set; the rotation stays as the pool delivered it.
    item.GetTransform().SetPosition(origin);
    item.Init(_resolver);
    return item;
}

IProjectile& WeaponFactory::CreateBulletShellCasing(const Transform& spawnPoint) {
    // Ejected casings follow the same path as live projectiles, with a pool of their own.
    return Launch(Take(_config.Projectiles.ShellCasingTemplate, "ShellCasing_POOL", 10), spawnPoint, _resolver);
}

IBullet& WeaponFactory::CreateBullet(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.BulletTemplate, "Bullet_POOL", 10), spawnPoint, _resolver);
}

IBullet& WeaponFactory::CreateGrenadeLauncherProjectile(const Transform& spawnPoint) {
    // A separate template and pool from the grenade of CreateGrenadeProjectile, and returned as an
    // IBullet instead of an IProjectile.
    return Launch(Take(_config.Projectiles.GrenadeLauncherProjectileTemplate, "GrenadeLauncherProjectile_POOL", 10),
                  spawnPoint, _resolver);
}

IProjectile& WeaponFactory::CreateGrenadeProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.GrenadeShellTemplate, "GrenadeShell_POOL", 10), spawnPoint, _resolver);
}

IProjectile& WeaponFactory::CreateMolotovProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.MolotovShellTemplate, "MolotovShell_POOL", 10), spawnPoint, _resolver);
}

IProjectile& WeaponFactory::CreateStoneProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.StoneProjectileTemplate, "Stone_POOL", 10), spawnPoint, _resolver);
}

IBullet& WeaponFactory::CreateAxeProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.AxeProjectileTemplate, "AxeProjectile_POOL", 10), spawnPoint, _resolver);
}

FireZone& WeaponFactory::CreateFireZone(const Vector3& position) {
    // All fire zones share one pool, made with a start count of 10 on the first request.
    auto& item = Take(_config.Projectiles.FireZoneTemplate, "FireZone_POOL", 10);
    item.GetTransform().SetPosition(position);
    // Takes the update service directly, where the weapons and projectiles take the resolver.
    item.Init(_updateService);
    return item;
}

SimpleWeaponBase& WeaponFactory::CreateSimpleWeapon(SimpleWeaponType type, const Vector3& origin) {
    // Uses another catalogue than CreateWeaponProduct. The catalogue's address is part of the pool
    // key, so equal numeric values of the two enums cannot collide.
    auto& item = Take(_config.SimpleWeapons, type, "SimpleWeapon_{0}_POOL", 10);
    item.GetTransform().SetPosition(origin);
    item.Init(_resolver);
    return item;
}

IBullet& WeaponFactory::CreateArrowProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.ArrowProjectileTemplate, "ArrowProjectile_POOL", 10), spawnPoint, _resolver);
}

IBullet& WeaponFactory::CreateSawProjectile(const Transform& spawnPoint) {
    return Launch(Take(_config.Projectiles.SawProjectileTemplate, "SawProjectile_POOL", 10), spawnPoint, _resolver);
}

Missile& WeaponFactory::CreateMissile(const Transform& spawnPoint) {
    // Starts with 1 instance where the other weapon pools start with 10. This is a start count,
    // not a limit on how many can be in use.
    return Launch(Take(_config.Projectiles.MissileTemplate, "Missile_POOL", 1), spawnPoint, _resolver);
}

} // namespace fenceline
