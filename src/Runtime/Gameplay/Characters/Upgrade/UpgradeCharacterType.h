/*
 * Names the character upgrades that a player can buy.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(UpgradeCharacterType, BUY_SELLER)

} // namespace fenceline
