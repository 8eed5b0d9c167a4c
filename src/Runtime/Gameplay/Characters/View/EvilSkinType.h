/*
 * Lists the variants that pick a skin together with the subtype.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(EvilSkinType, V1, V2)

} // namespace fenceline
