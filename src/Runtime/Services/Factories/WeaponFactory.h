/*
 * Declares the pooled factory for weapons and their projectiles. References to the resolver,
 * update service and config are kept for its whole life, so they must outlive it. Pools appear on
 * first request and are cleared together by the inherited Dispose.
 */
#pragma once

#include "Runtime/Services/Factories/IWeaponFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

class IUpdateService;
struct FactoryConfig;

class WeaponFactory final : public IWeaponFactory, public PooledFactory {
public:
    WeaponFactory(IObjectResolver& resolver, IUpdateService& updateService, const FactoryConfig& config)
        : _resolver(resolver), _updateService(updateService), _config(config) {}

    // Takes a point, not a transform, so the caller does not control the rotation.
    WeaponBase& CreateWeaponProduct(WeaponType type, const Vector3& origin) override;
    IProjectile& CreateBulletShellCasing(const Transform& spawnPoint) override;
    IBullet& CreateBullet(const Transform& spawnPoint) override;
    IBullet& CreateGrenadeLauncherProjectile(const Transform& spawnPoint) override;
    IProjectile& CreateGrenadeProjectile(const Transform& spawnPoint) override;
    IProjectile& CreateMolotovProjectile(const Transform& spawnPoint) override;
    IProjectile& CreateStoneProjectile(const Transform& spawnPoint) override;
    IBullet& CreateAxeProjectile(const Transform& spawnPoint) override;
    // The one product here initialised with the update service instead of the resolver.
    FireZone& CreateFireZone(const Vector3& position) override;
    SimpleWeaponBase& CreateSimpleWeapon(SimpleWeaponType type, const Vector3& origin) override;
    IBullet& CreateArrowProjectile(const Transform& spawnPoint) override;
    IBullet& CreateSawProjectile(const Transform& spawnPoint) override;
    Missile& CreateMissile(const Transform& spawnPoint) override;

private:
    IObjectResolver& _resolver;
    IUpdateService& _updateService;
    // Supplies templates and, by the addresses of its members, the pool keys; replacing it or
    // moving it would break the lookup.
    const FactoryConfig& _config;
};

} // namespace fenceline
