#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// Who the speed-up button speeds up: sellers, machines, survivors and miners.
BOOST_DEFINE_ENUM_CLASS(LocalBoosterType, SELLER_SPEED_UP, MANUFACTURED_SPEED_UP, SURVIVOR_BATTLE_SPEED_UP,
                        MINE_PROCESS_SPEED_UP)

} // namespace fenceline
