/*
 * Names the kinds of goal, one for each concrete quest item struct.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(LevelQuestType, KILL_ENEMY, FACTORY_LEVEL_UP, USE_SPEED_UP_BOOSTER, CRAFT_PRODUCT,
                        MINE_LEVEL_UP, OPEN_FACTORY)

} // namespace fenceline
