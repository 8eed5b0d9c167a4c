#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The survivors' weapons.
BOOST_DEFINE_ENUM_CLASS(WeaponType, GUN, SHOTGUN, GRENADE, MOLOTOV_COCKTAIL, GRENADE_LAUNCHER, MINIGUN, AXE, CROSSBOW,
                        MACHINE, FLAMER, SAW_THROWER)

} // namespace fenceline
