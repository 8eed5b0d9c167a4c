#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// What a shop item does when it is bought.
BOOST_DEFINE_ENUM_CLASS(UpgradeItemType, BUY_SELLER, BUY_MINER, BUY_SURVIVOR, BUY_MODIFIER)

} // namespace fenceline
