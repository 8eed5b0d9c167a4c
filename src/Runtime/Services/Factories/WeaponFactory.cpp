#include "Runtime/Services/Factories/WeaponFactory.h"

// JOIN: #include "Runtime/Data/Configs/FactoryConfig.h"

namespace fenceline {
namespace {

template <class T>
T& Launch(T& projectile, const Transform& spawnPoint, IObjectResolver& resolver) {
    projectile.GetTransform().SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    projectile.Init(resolver);
    return projectile;
}

} // namespace

WeaponBase& WeaponFactory::CreateWeaponProduct(WeaponType type, const Vector3& origin) {
    /* JOIN:
        auto& item = Take(_config.Weapons, type, "Weapon_{0}_POOL", 10);
        item.GetTransform().SetPosition(origin);
        item.Init(_resolver);
        return item;
    */
    Unbuilt();
}

IProjectile& WeaponFactory::CreateBulletShellCasing(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.ShellCasingTemplate, "ShellCasing_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

IBullet& WeaponFactory::CreateBullet(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.BulletTemplate, "Bullet_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

IBullet& WeaponFactory::CreateGrenadeLauncherProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.GrenadeLauncherProjectileTemplate, "GrenadeLauncherProjectile_POOL", 10),
       spawnPoint, _resolver);
    */
    Unbuilt();
}

IProjectile& WeaponFactory::CreateGrenadeProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.GrenadeShellTemplate, "GrenadeShell_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

IProjectile& WeaponFactory::CreateMolotovProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.MolotovShellTemplate, "MolotovShell_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

IProjectile& WeaponFactory::CreateStoneProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.StoneProjectileTemplate, "Stone_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

IBullet& WeaponFactory::CreateAxeProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.AxeProjectileTemplate, "AxeProjectile_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

FireZone& WeaponFactory::CreateFireZone(const Vector3& position) {
    /* JOIN:
        auto& item = Take(_config.Projectiles.FireZoneTemplate, "FireZone_POOL", 10);
        item.GetTransform().SetPosition(position);
        item.Init(_updateService);
        return item;
    */
    Unbuilt();
}

SimpleWeaponBase& WeaponFactory::CreateSimpleWeapon(SimpleWeaponType type, const Vector3& origin) {
    /* JOIN:
        auto& item = Take(_config.SimpleWeapons, type, "SimpleWeapon_{0}_POOL", 10);
        item.GetTransform().SetPosition(origin);
        item.Init(_resolver);
        return item;
    */
    Unbuilt();
}

IBullet& WeaponFactory::CreateArrowProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.ArrowProjectileTemplate, "ArrowProjectile_POOL", 10), spawnPoint,
       _resolver);
    */
    Unbuilt();
}

IBullet& WeaponFactory::CreateSawProjectile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.SawProjectileTemplate, "SawProjectile_POOL", 10), spawnPoint, _resolver);
    */
    Unbuilt();
}

Missile& WeaponFactory::CreateMissile(const Transform& spawnPoint) {
    /* JOIN:
        return Launch(Take(_config.Projectiles.MissileTemplate, "Missile_POOL", 1), spawnPoint, _resolver);
    */
    Unbuilt();
}

} // namespace fenceline
