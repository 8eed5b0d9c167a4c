/*
 * Spawns sellers, survivors, zombies and miners from pools. Each method runs the same three steps:
 * take a unit, place it under the world, then call Init, which therefore runs with the unit
 * already in position.
 */
#include "Runtime/Services/Factories/UnitFactory.h"

#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Tag/WorldTag.h"

namespace fenceline {
namespace {

// Sets the parent before the pose, so that a reused unit ends at the requested position and
// rotation whatever the reparenting did.
template <class T>
T& Place(T& unit, const WorldTag& world, const Vector3& position, const Quaternion& rotation) {
    unit.GetTransform().SetParent(&world.GetTransform());
    unit.GetTransform().SetPose(position, rotation);
    return unit;
}

} // namespace

Seller& UnitFactory::SpawnSellerCharacter(const Vector3& spawnPoint, SellerSkinType skin) {
    auto& unit =
        Place(Take(_config.Characters.Human.Sellers, skin, "Seller_{0}_POOL", 2), _world, spawnPoint, Quaternion{});
    // Called on every spawn, not just the first, because the unit may come from an earlier life.
    unit.Init(_resolver);
    return unit;
}

Survivor& UnitFactory::SpawnSurvivorCharacter(const Vector3& position, SurvivorSkinType skin) {
    auto& unit =
        Place(Take(_config.Characters.Human.Survivors, skin, "Survivor_{0}_POOL", 5), _world, position, Quaternion{});
    unit.Init(_resolver);
    return unit;
}

Zombie& UnitFactory::SpawnZombieCharacter(const Vector3& position, const Quaternion& rotation, EvilUnitSubtype subtype,
                                          EvilSkinType skin) {
    // The pool depends on the subtype alone. Two skins of one subtype thus share one pool, started
    // with 64 units, whereas sellers and survivors have a pool per skin.
    auto& unit = Place(Take(_config.Characters.Evils, subtype, "Zombie_{0}_POOL", 64), _world, position, rotation);
    // The skin is passed on each spawn, as a reused zombie may have worn another.
    unit.Init(_resolver, subtype, skin);
    return unit;
}

Miner& UnitFactory::SpawnMinerCharacter(const Vector3& position) {
    auto& unit =
        Place(Take(_config.Characters.Human.MinerTemplate, "Character_POOL_MINER", 1), _world, position, Quaternion{});
    unit.Init(_resolver);
    return unit;
}

} // namespace fenceline
