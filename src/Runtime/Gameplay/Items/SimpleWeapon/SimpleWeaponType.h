#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The zombies' hand weapons.
BOOST_DEFINE_ENUM_CLASS(SimpleWeaponType, STICK, STONE)

} // namespace fenceline
