/*
 * Unites the layers listed in a JSON node into one mask, replacing its old value.
 */
#include "Runtime/Data/Layers.h"

#include "Engine/Assets/JsonBinding.h"

namespace fenceline {

void ReadJson(const JsonNode& node, LayerMask& mask) {
    mask = {};
    for (const Layer layer : Read<std::vector<Layer>>(node))
        mask = mask | LayerMask::Of(layer);
}

} // namespace fenceline
