#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// What a product zone makes.
BOOST_DEFINE_ENUM_CLASS(ProductType, Gun, Ammo, Grenade, MolotovCocktail, Shotgun, GrenadeLauncher, Minigun, Axe,
                        Crossbow, Machine, Flamer, SawThrower)

} // namespace fenceline
