#include "playtest/Finger.h"

#include "Engine/Tween/Ease.h"

namespace fenceline {

void Finger::Begin(const Gesture& gesture) {
    if (_elapsed)
        Touchscreen::Get().Cancel(_contact);
    _gesture = gesture;
    _elapsed.reset();
}

void Finger::Advance(float seconds) {
    if (!_gesture)
        return;
    Touchscreen& screen = Touchscreen::Get();
    if (!_elapsed) {
        screen.Press(_contact, _gesture->from);
        _elapsed = 0;
    } else if (*_elapsed < _gesture->seconds) {
        *_elapsed += seconds;
        // It slows to a stop as a real one does, rather than flicking the map away.
        const float progress = Evaluate(Ease::OutCubic, *_elapsed / _gesture->seconds);
        if (_gesture->from != _gesture->to)
            screen.Move(_contact, Lerp(_gesture->from, _gesture->to, progress));
    } else {
        _gesture->isCancelled ? screen.Cancel(_contact) : screen.Release(_contact, _gesture->to);
        _gesture.reset();
        _elapsed.reset();
    }
}

} // namespace fenceline
