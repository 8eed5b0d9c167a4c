#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// Each effect has a template in the catalogue and a pool of its own.
BOOST_DEFINE_ENUM_CLASS(VFXType, Explosion, AddCoin, ZombieDeath, Fire, HumanDeath, TurnedIntoZombie, BottleShards,
                        BloodRed, BloodGreen, BloodPoolRed, BloodPoolGreen, ConstructionSpawn, StoneMining, WoodMining,
                        SandMining, HitTargetPoint, StoneShards, ExplosionBig, UI_ExpCoin, ConstructionSpawnSmall)

} // namespace fenceline
