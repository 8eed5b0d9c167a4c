#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class IMapController;
class IProductView;
class LootCoin;
class MineralResource;
class PackedBoxController;
class WorldSkillZoneBase;
enum class MineralResourceType;
enum class ProductType;
enum class SkillType;

/// The map and the things that lie about on it. `SpawnMap` always makes the current location's.
class ILocationFactory {
public:
    virtual ~ILocationFactory() = default;

    virtual IMapController& SpawnMap(int mapIndex) = 0;
    virtual PackedBoxController& SpawnPackedBox(const Vector3& spawnPoint) = 0;
    virtual IProductView& CreateProduct(ProductType product, const Vector3& origin) = 0;
    virtual MineralResource& SpawnMineralResource(const Vector3& position, MineralResourceType resource) = 0;
    virtual LootCoin& CreateLootCoin(const Vector3& spawnPoint) = 0;
    virtual WorldSkillZoneBase& CreateSkillZone(const Vector3& createPoint, SkillType type) = 0;
};

} // namespace fenceline
