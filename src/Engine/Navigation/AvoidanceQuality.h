#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

/// How an agent deals with others in its way. With `None` it walks through them. With `Low` it slides round them and
/// queues behind a crowd. From `Medium` up it steps aside earlier, and squeezes through when it is held up.
BOOST_DEFINE_ENUM_CLASS(AvoidanceQuality, None, Low, Medium, Good, High)

} // namespace fenceline
