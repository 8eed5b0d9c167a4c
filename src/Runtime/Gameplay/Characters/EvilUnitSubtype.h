#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The kinds of zombie.
BOOST_DEFINE_ENUM_CLASS(EvilUnitSubtype, SMALL, MIDDLE, MIDDLE_WITH_STICK, BIG_WITH_STONE)

} // namespace fenceline
