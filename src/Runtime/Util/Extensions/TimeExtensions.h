#pragma once

#include <string>

namespace fenceline::TimeExtensions {

/// A repeating countdown in game time, asked once a frame. A timer that starts at 0 answers true at once.
bool IsTimeEnd(float& timer, float delay);

/// Such as "1:15".
std::string ConvertFloatToTimeFormat(float remainingSeconds);

} // namespace fenceline::TimeExtensions
