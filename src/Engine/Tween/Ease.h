#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InOutCirc, InBack, OutBack, InOutBack, OutBounce, InOutBounce)

/// Maps 0..1 onto the curve, exactly at both ends. The back eases overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace fenceline
