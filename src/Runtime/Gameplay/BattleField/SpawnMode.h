#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// `BY_REQUEST` holds a spawner's own loop.
BOOST_DEFINE_ENUM_CLASS(SpawnMode, AUTO, BY_REQUEST)

} // namespace fenceline
