#pragma once

#include <algorithm>
#include <cstdint>

namespace fenceline {

/// The frame's clock, in seconds. Game time follows the time scale; unscaled time is the player's.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    /// A longer frame counts as this long, so that a stall doesn't fast-forward the battle.
    static constexpr float LONGEST_FRAME = 0.1f;

    static float DeltaTime() { return _state.delta; }
    static float UnscaledDeltaTime() { return _state.unscaledDelta; }
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static std::int64_t FrameCount() { return _state.frame; }

    static float Scale() { return _state.scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { _state.scale = std::max(scale, 0.0f); }

private:
    friend class Engine;

    struct State {
        float scale;
        float delta;
        float unscaledDelta;
        double now;
        double unscaledNow;
        std::int64_t frame;
    };

    static void Reset() { _state = {.scale = 1}; }

    static void Advance(float seconds) {
        _state.unscaledDelta = std::clamp(seconds, 0.0f, LONGEST_FRAME);
        _state.delta = _state.unscaledDelta * _state.scale;
        _state.unscaledNow += _state.unscaledDelta;
        _state.now += _state.delta;
        ++_state.frame;
    }

    static inline State _state{.scale = 1};
};

} // namespace fenceline
