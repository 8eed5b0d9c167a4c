#pragma once

#include "Engine/Scene/LayerMask.h"

#include <boost/describe/enum.hpp>

namespace fenceline {

class JsonNode;

enum class Layer : std::uint8_t {
    Default,
    Ground,
    Interactable, ///< What a tap can call.
    Human,
    Zombie,
    Fence,
    EvilSource,
    Projectile, ///< Thrown things in flight.
    Debris,     ///< Body pieces and shell casings.
    Prop,
};
BOOST_DESCRIBE_ENUM(Layer, Default, Ground, Interactable, Human, Zombie, Fence, EvilSource, Projectile, Debris, Prop)

/// A list of layer names.
void ReadJson(const JsonNode& node, LayerMask& mask);

} // namespace fenceline
