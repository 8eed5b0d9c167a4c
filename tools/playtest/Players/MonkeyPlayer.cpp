/*
 * Makes random gestures with random pauses, some of them cut by a loss of focus. Act settles what
 * an earlier move left over, a departure or a second tap, before Improvise may draw a new move.
 */
#include "playtest/Players/MonkeyPlayer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/PointerHandlers.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"

namespace fenceline {

void MonkeyPlayer::Act() {
    // Each frame of the drag has a chance of one in five to lose the focus. If none does, it goes
    // when the finger is free, so a planned departure always happens.
    if (_leavesMidGesture && (!_session.finger.IsBusy() || _random.Value() < 0.2f)) {
        _leavesMidGesture = false;
        _isAway = true;
        _session.SetFocus(false);
    }
    if (_session.finger.IsBusy())
        return;
    // Comes before the check of the pause, so that the second tap follows the first as soon as the
    // finger is free.
    if (_secondTap) {
        _session.finger.Tap(*std::exchange(_secondTap, std::nullopt));
        return;
    }
    if (_session.Seconds() < _nextMove)
        return;
    // The pause runs from the start of the move, so a drag that outlasts it is followed by the
    // next move at once.
    _nextMove = _session.Seconds() + _random.Range(0.0f, 0.5f);
    if (std::exchange(_isAway, false))
        _session.SetFocus(true);
    else
        Improvise();
}

void MonkeyPlayer::Improvise() {
    const Vector2 point = TemptingPoint();
    const Finger::Gesture drag{point, AnyPoint(), _random.Range(0.05f, 0.8f)};
    switch (_random.Range(0, 16)) {
    case 0:
        _session.finger.Begin(drag);
        _leavesMidGesture = true;
        break;
    case 1: _session.finger.Begin({drag.from, drag.to, drag.seconds, true}); break;
    case 2: _session.finger.Begin({point, point, _random.Range(0.3f, 2.0f)}); break;
    // Falls through to the first finger's drag, so that both fingers are down together.
    case 3: _session.secondFinger.Begin({TemptingPoint(), AnyPoint(), _random.Range(0.0f, 1.0f)}); [[fallthrough]];
    case 4:
    case 5: _session.finger.Begin(drag); break;
    case 6:
    case 7: _secondTap = point; [[fallthrough]];
    default: _session.finger.Tap(point); break;
    }
}

Vector2 MonkeyPlayer::AnyPoint() { return Screen::Get().Size() * Vector2{_random.Value(), _random.Value()}; }

Vector2 MonkeyPlayer::TemptingPoint() {
    if (!_session.IsPlaying() || _random.Value() < 0.5f)
        return AnyPoint();
    std::vector<Vector2> points;
    // Goes over every component, because the handlers are interfaces that only a cast can reveal.
    for (const Component* component : _session.FindAll<Component>())
        if (dynamic_cast<const IPointerDownHandler*>(component) ||
            dynamic_cast<const IPointerClickHandler*>(component) || dynamic_cast<const IInteractable*>(component))
            if (const Vector2 point = ScreenPointOf(component->Object()); IsOnScreen(point))
                points.push_back(point);
    return points.empty() ? AnyPoint()
                          : points[static_cast<std::size_t>(_random.Range(0, static_cast<int>(points.size())))];
}

} // namespace fenceline
