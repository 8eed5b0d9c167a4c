#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace fenceline {

/// A small permuted congruential generator: the same numbers from the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1);

    std::uint32_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max);
    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's numbers, seeded by the engine. What is only drawn or heard keeps a generator of its own,
/// so that a run is the same with and without a window.
RandomGenerator& Random();

} // namespace fenceline
