#pragma once

#include "Engine/Core/Time.h"

namespace fenceline {

/// Seconds between two tries of something that a character keeps trying, and between repeated move orders.
inline constexpr float POLL_INTERVAL = 0.1f;

/// Takes this frame off a timer that is still running, and answers whether it was.
inline bool CountDown(float& timer) {
    if (timer <= 0)
        return false;
    timer -= Time::DeltaTime();
    return true;
}

} // namespace fenceline
