#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// Coins are the only currency.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, Soft)

} // namespace fenceline
