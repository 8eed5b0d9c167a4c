#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace fenceline {

struct SoundRecipe;

/// Samples at `SoundClip::SAMPLE_RATE`, left and right in turn when the recipe is in stereo; always the same ones
/// for a recipe. None when `stop` is asked for before they are done.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, const std::stop_token& stop = {});

} // namespace fenceline
