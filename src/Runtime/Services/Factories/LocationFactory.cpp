/*
 * Builds the map and fills it with boxes, products, resources, coins and skill zones. The map and
 * the packed boxes are instantiated anew on each call under the world's transform, while the rest
 * come from pools through Take. Spawning a map also registers it as IMapController, so SpawnMap
 * has to run before other code can resolve that map.
 */
#include "Runtime/Services/Factories/LocationFactory.h"

#include "Engine/Core/Random.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Gameplay/Items/SimpleProduct.h"
#include "Runtime/Gameplay/Map/MapController.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Tag/WorldTag.h"
#include "Runtime/Services/Configs/IConfigService.h"

namespace fenceline {

IMapController& LocationFactory::SpawnMap(int /*mapIndex*/) {
    // Read on each call, so a change of current location takes effect at the next spawn.
    const MapCollections& location = _resolver.Resolve<IConfigService>().GetCurrentMapConfig();
    MapController& map = Instantiate(location.MapTemplate, &_world.GetTransform());
    // Injection comes before registration: whoever resolves IMapController gets a map whose
    // objects already have their dependencies, but those objects cannot count on this map being
    // registered while they are injected.
    map.Object().InjectAll(_resolver);
    _customDI.Register<IMapController>(map);
    return map;
}

PackedBoxController& LocationFactory::SpawnPackedBox(const Vector3& spawnPoint) {
    auto& box = Instantiate(_config.Environment.PackedBoxTemplate, spawnPoint, {}, &_world.GetTransform());
    box.Init(_resolver);
    return box;
}

IProductView& LocationFactory::CreateProduct(ProductType product, const Vector3& origin) {
    // Pools are kept per product, so only the first request for a product searches the catalogue.
    auto& item = Take(_config.Products, product, "Product_{0}_POOL", 10);
    item.GetTransform().SetPosition(origin);
    item.Init(_resolver);
    return item;
}

MineralResource& LocationFactory::SpawnMineralResource(const Vector3& position, MineralResourceType resource) {
    // The pool name has the same pattern as for products, yet the pools stay apart because the key
    // includes the catalogue's address.
    auto& item = Take(_config.MineralResource, resource, "Product_{0}_POOL", 10);
    item.Init();
    item.GetTransform().SetPosition(position);
    return item;
}

LootCoin& LocationFactory::CreateLootCoin(const Vector3& spawnPoint) {
    auto& coin = Take(_config.Loot.CoinTemplate, "LOOT_COIN_POOL", 10);
    // A random turn about the up axis; a value of 0.25, for example, gives 90 degrees.
    coin.GetTransform().SetPose(spawnPoint, AngleAxis(Random().Value() * 360, UP));
    coin.Init(_resolver);
    return coin;
}

WorldSkillZoneBase& LocationFactory::CreateSkillZone(const Vector3& createPoint, SkillType type) {
    auto& zone = Take(_config.SkillZones, type, "SkillZone_{0}_POOL", 1);
    // No Init is called here, unlike for products and coins.
    zone.GetTransform().SetPose(createPoint, {});
    return zone;
}

} // namespace fenceline
