/*
 * Turns queued contact reports into at most one phase per finger per frame. Each step ages the
 * touches first, then applies reports in order until one has to wait. `_touches` and `_contacts`
 * run in parallel, so they must grow and shrink together.
 */
#include "Engine/Input/Touchscreen.h"

namespace fenceline {

void Touchscreen::CancelAll() {
    // Cleared first, or the cancels queued below would be lost too. Presses not yet applied vanish
    // without a touch.
    _reports.clear();
    for (const ContactId contact : _contacts)
        Cancel(contact);
}

const Touch* Touchscreen::Finger(int finger) const {
    const auto found = std::ranges::find(_touches, finger, &Touch::finger);
    return found == _touches.end() ? nullptr : &*found;
}

void Touchscreen::Step() {
    _scroll = std::exchange(_reportedScroll, 0);
    AgeTouches();
    // Reports keep their order, so one that must wait holds back the rest.
    auto next = _reports.begin();
    while (next != _reports.end() && TryApply(*next))
        ++next;
    _reports.erase(_reports.begin(), next);
}

void Touchscreen::AgeTouches() {
    // Backwards, so that erasing one doesn't shift those still to visit.
    for (auto i = std::ssize(_touches); i-- > 0;) {
        if (const auto touch = _touches.begin() + i; touch->IsOver()) {
            _touches.erase(touch);
            _contacts.erase(_contacts.begin() + i);
        } else {
            touch->phase = TouchPhase::Stationary;
            touch->delta = {};
        }
    }
}

bool Touchscreen::TryApply(const Report& report) {
    const auto contact = std::ranges::find(_contacts, report.contact);
    if (contact == _contacts.end()) {
        // Moves and releases of a contact that isn't down are used up without effect.
        if (report.phase != TouchPhase::Began)
            return true;
        // A quick second tap is the first finger again, once the first tap has gone.
        if (std::ranges::any_of(_touches, &Touch::IsOver))
            return false;
        // With fingers 0 and 2 down, the new one is 1.
        int finger = 0;
        while (Finger(finger))
            ++finger;
        _touches.push_back({finger, TouchPhase::Began, report.position, report.position, {}});
        _contacts.push_back(report.contact);
        return true;
    }

    Touch& touch = *(_touches.begin() + (contact - _contacts.begin()));
    if (touch.phase == TouchPhase::Began || touch.IsOver())
        return false;
    if (report.phase == TouchPhase::Began) {
        // Its release never came.
        touch.phase = TouchPhase::Canceled;
        return false;
    }
    touch.phase = report.phase;
    // Moves within a frame add up: x from 10 to 12 to 15 gives a delta of 5. A cancel carries no
    // position, so the last one stays.
    if (report.phase != TouchPhase::Canceled)
        touch.delta += report.position - std::exchange(touch.position, report.position);
    return true;
}

} // namespace fenceline
