#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The numbers that the shop can change for good. The names are keys in the save file.
BOOST_DEFINE_ENUM_CLASS(UpgradeModifierType, MINER_SPEED_UP, SELLER_SPEED_UP, SURVIVOR_SPEED_UP, ADD_FENCE_HP,
                        GUN_ATTACK_SPEED, AXE_ADD_AMMO, SHOTGUN_ADD_FIRE_BULLET, MOLOTOV_ADD_FIRE_DURATION,
                        MACHINE_ADD_AMMO, GRENADE_ADD_EXP_RADIUS, SAW_ADD_PROJECTILE_RADIUS, RPG_ADD_EXP_RADIUS,
                        CROSSBOW_MULTI_DAMAGE_ARROW, ABILITY_COOLDOWN_REDUCTION)

} // namespace fenceline
