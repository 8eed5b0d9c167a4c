/*
 * A scoped enum of survivor skins that Boost.Describe can reflect.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(SurvivorSkinType, Man, Man_V1, Man_V2, Woman, Woman_V1, Woman_V2)

} // namespace fenceline
