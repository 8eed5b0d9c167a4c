#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The side that a character fights on.
BOOST_DEFINE_ENUM_CLASS(UnitType, Human, Evil)

} // namespace fenceline
