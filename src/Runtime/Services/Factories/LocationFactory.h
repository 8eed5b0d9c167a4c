/*
 * Declares the factory for the map and its loose objects, joining the ILocationFactory contract to
 * the pools of PooledFactory. Dispose, inherited from the latter, clears the pools but does not
 * touch maps or packed boxes, which are never pooled.
 */
#pragma once

#include "Runtime/Services/Factories/ILocationFactory.h"
#include "Runtime/Services/Factories/PooledFactory.h"

namespace fenceline {

class CustomDI;
class WorldTag;
struct FactoryConfig;

class LocationFactory final : public ILocationFactory, public PooledFactory {
public:
    LocationFactory(IObjectResolver& resolver, CustomDI& customDI, const FactoryConfig& config, WorldTag& world)
        : _resolver(resolver), _customDI(customDI), _config(config), _world(world) {}

    IMapController& SpawnMap(int mapIndex) override;
    PackedBoxController& SpawnPackedBox(const Vector3& spawnPoint) override;
    IProductView& CreateProduct(ProductType product, const Vector3& origin) override;
    MineralResource& SpawnMineralResource(const Vector3& position, MineralResourceType resource) override;
    LootCoin& CreateLootCoin(const Vector3& spawnPoint) override;
    WorldSkillZoneBase& CreateSkillZone(const Vector3& createPoint, SkillType type) override;

private:
    IObjectResolver& _resolver;
    CustomDI& _customDI;
    // Pools are keyed by the addresses of members of this config, so it must stay in place as long
    // as the factory is used.
    const FactoryConfig& _config;
    WorldTag& _world;
};

} // namespace fenceline
