#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class Miner;
class Seller;
class Survivor;
class Zombie;
enum class EvilSkinType;
enum class EvilUnitSubtype;
enum class SellerSkinType;
enum class SurvivorSkinType;

/// Characters, all pooled, placed under the world root and initialised for a new life.
class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;

    virtual Seller& SpawnSellerCharacter(const Vector3& spawnPoint, SellerSkinType skin) = 0;
    virtual Survivor& SpawnSurvivorCharacter(const Vector3& position, SurvivorSkinType skin) = 0;
    virtual Zombie& SpawnZombieCharacter(const Vector3& position, const Quaternion& rotation, EvilUnitSubtype subtype,
                                         EvilSkinType skin) = 0;
    virtual Miner& SpawnMinerCharacter(const Vector3& position) = 0;
};

} // namespace fenceline
