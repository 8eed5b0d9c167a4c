/*
 * Declares the pooled factory for characters. It keeps references to the config that supplies
 * templates, the resolver handed to each unit's Init and the world that becomes their parent, so
 * all three must outlive it.
 */
#pragma once

#include "Runtime/Services/Factories/IUnitFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

class WorldTag;
struct FactoryConfig;

class UnitFactory final : public IUnitFactory, public PooledFactory {
public:
    UnitFactory(const FactoryConfig& config, IObjectResolver& resolver, WorldTag& world)
        : _config(config), _resolver(resolver), _world(world) {}

    Seller& SpawnSellerCharacter(const Vector3& spawnPoint, SellerSkinType skin) override;
    Survivor& SpawnSurvivorCharacter(const Vector3& position, SurvivorSkinType skin) override;
    Zombie& SpawnZombieCharacter(const Vector3& position, const Quaternion& rotation, EvilUnitSubtype subtype,
                                 EvilSkinType skin) override;
    Miner& SpawnMinerCharacter(const Vector3& position) override;

private:
    // Its members' addresses serve as pool keys, so it must not move.
    const FactoryConfig& _config;
    IObjectResolver& _resolver;
    WorldTag& _world;
};

} // namespace fenceline
