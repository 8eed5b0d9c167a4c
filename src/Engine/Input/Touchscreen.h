#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Engine.h"

#include <cstdint>
#include <vector>

namespace fenceline {

enum class TouchPhase { None, Began, Moved, Ended, Canceled, Stationary };

/// One finger in one frame. Positions are in canvas units.
struct Touch {
    int finger = 0; ///< The lowest number that was free when it came down.
    TouchPhase phase = TouchPhase::None;
    Vector2 startPosition;
    Vector2 position;
    Vector2 delta; ///< Since the previous frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers on the screen. The window, or a test, reports what they do at any time; the game sees it from the
/// next frame, one phase a frame for each finger, so even the quickest tap has a `Began` and an `Ended`.
class Touchscreen final : public EngineSystem {
public:
    /// Whatever tells one contact from another while it lasts.
    using ContactId = std::int64_t;

    static Touchscreen& Get() { return Engine::System<Touchscreen>(); }

    Touchscreen() : EngineSystem(Phase::Input) {}

    void Press(ContactId contact, Vector2 position) { _reports.push_back({contact, TouchPhase::Began, position}); }
    void Move(ContactId contact, Vector2 position) { _reports.push_back({contact, TouchPhase::Moved, position}); }
    void Release(ContactId contact, Vector2 position) { _reports.push_back({contact, TouchPhase::Ended, position}); }
    void Cancel(ContactId contact) { _reports.push_back({contact, TouchPhase::Canceled, {}}); }
    /// Cancels every finger that is down, as when the focus goes.
    void CancelAll();
    void Scroll(float notches) { _reportedScroll += notches; }

    /// This frame's, oldest first, with those that end in it.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Null when that finger isn't on the screen.
    const Touch* Finger(int finger) const;
    /// This frame's turn of the mouse wheel.
    float ScrollDelta() const { return _scroll; }

    void Step() override;

private:
    struct Report {
        ContactId contact;
        TouchPhase phase;
        Vector2 position;
    };

    void AgeTouches();
    /// False when the report has to wait for the next frame.
    bool TryApply(const Report& report);

    std::vector<Report> _reports;
    std::vector<Touch> _touches;
    std::vector<ContactId> _contacts; ///< One for each touch.
    float _reportedScroll = 0;
    float _scroll = 0;
};

} // namespace fenceline
