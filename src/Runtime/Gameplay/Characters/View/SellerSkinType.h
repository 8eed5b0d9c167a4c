/*
 * A scoped enum of seller skins that Boost.Describe can reflect.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(SellerSkinType, Man, Man_V1)

} // namespace fenceline
