#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// The tabs of the tabbed upgrade panel.
BOOST_DEFINE_ENUM_CLASS(UpgradeMenuViewType, NONE, MINE, PRODUCTION, SHOOTING)

} // namespace fenceline
