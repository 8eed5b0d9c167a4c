#pragma once

#include "Engine/Input/Touchscreen.h"

#include <optional>

namespace fenceline {

/// A finger on the real touchscreen, making one gesture at a time. Points are in canvas units.
class Finger {
public:
    struct Gesture {
        Vector2 from;
        Vector2 to;
        float seconds = 0; ///< It rests at `to` for a frame after that, and lifts.
        bool isCancelled = false;
    };

    explicit Finger(Touchscreen::ContactId contact) : _contact(contact) {}

    /// Replaces a gesture that is under way.
    void Begin(const Gesture& gesture);
    void Tap(Vector2 point) { Begin({point, point}); }
    bool IsBusy() const { return _gesture.has_value(); }
    /// The gesture under way, if any.
    const std::optional<Gesture>& Current() const { return _gesture; }

    /// Before each frame.
    void Advance(float seconds);

private:
    Touchscreen::ContactId _contact;
    std::optional<Gesture> _gesture;
    std::optional<float> _elapsed; ///< Empty until it has come down.
};

} // namespace fenceline
