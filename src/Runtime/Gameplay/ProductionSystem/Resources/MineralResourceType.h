#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// What the miners dig up.
BOOST_DEFINE_ENUM_CLASS(MineralResourceType, Iron, Gold, Sand, Wood, Coal, Oil)

} // namespace fenceline
