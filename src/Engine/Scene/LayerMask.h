#pragma once

#include <cstdint>

namespace fenceline {

/// One of 32 groups of scene objects. The game names them; an object starts on layer 0.
enum class Layer : std::uint8_t;

/// A set of layers, empty by default: `LayerMask::Of(Layer::Zombie, Layer::Ground)`.
struct LayerMask {
    std::uint32_t bits = 0;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << static_cast<unsigned>(Layer{layers})))};
    }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace fenceline
