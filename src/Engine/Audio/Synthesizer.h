#pragma once

#include <cstdint>
#include <vector>

namespace fenceline {

struct SoundRecipe;

/// Mono samples at `SoundClip::SAMPLE_RATE`; always the same ones for a recipe.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe);

} // namespace fenceline
