/*
 * Runs a countdown that the caller stores, and formats seconds as minutes and seconds.
 */
#include "Runtime/Util/Extensions/TimeExtensions.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

#include <fmt/core.h>

namespace fenceline::TimeExtensions {

bool IsTimeEnd(float& timer, float delay) {
    if (timer > 0) {
        timer -= Time::DeltaTime();
        return false;
    }
    // The frame that takes the timer to 0 or below still answers false; the next one comes here.
    timer = delay;
    return true;
}

std::string ConvertFloatToTimeFormat(float remainingSeconds) {
    const float minutes = std::floor(remainingSeconds / 60);
    const float seconds = std::floor(remainingSeconds - minutes * 60);
    // 3600 seconds give 60:00.
    return fmt::format("{}:{:02}", RoundToInt(minutes), RoundToInt(seconds));
}

} // namespace fenceline::TimeExtensions
