#pragma once

namespace fenceline {

/// A countdown in seconds.
struct RestoreBoosterProcess {
    float Timer = 0;

    /// Answers whether it has run out.
    bool DecreaseTimer(float deltaTime) {
        Timer -= deltaTime;
        return Timer <= 0;
    }
};

} // namespace fenceline
