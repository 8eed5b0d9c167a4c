#pragma once

#include <cstdint>
#include <vector>

namespace fenceline {

struct SoundRecipe;

/// Samples at `SoundClip::SAMPLE_RATE`, left and right in turn when the recipe is in stereo; always the same ones
/// for a recipe.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe);

} // namespace fenceline
