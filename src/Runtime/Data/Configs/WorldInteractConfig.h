#pragma once

#include "Runtime/Data/Layers.h"

#include <boost/describe/class.hpp>

namespace fenceline {

struct WorldInteractConfig {
    LayerMask InteractableLayerMask; ///< What a tap's ray can hit.
};
BOOST_DESCRIBE_STRUCT(WorldInteractConfig, (), (InteractableLayerMask))

} // namespace fenceline
