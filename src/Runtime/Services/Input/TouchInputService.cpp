/*
 * Turns the state of the first finger into samples once a frame and raises them as events, along
 * with a scroll amount from the wheel or a pinch. The frame step sorts the finger into began, held
 * or over, and each branch rewrites the one stored sample before publishing it. Pausing, disabling
 * and losing focus close a touch through the same ending step. The press queries read the
 * touchscreen directly, so they can differ from the last published sample.
 */
#include "Runtime/Services/Input/TouchInputService.h"

#include "Engine/UI/PointerDispatcher.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Input/UIElementInteractor.h"

namespace fenceline {
namespace {

const Touch* FirstFinger() { return Touchscreen::Get().Finger(0); }

InputData BeganSample(const Touch& touch) {
    return {.Phase = TouchPhase::Began, .StartPosition = touch.startPosition, .EndPosition = touch.startPosition};
}

} // namespace

bool TouchInputService::IsPressed() const { return FirstFinger() && !FirstFinger()->IsOver(); }

bool TouchInputService::IsPressDown() const { return FirstFinger() && FirstFinger()->phase == TouchPhase::Began; }

bool TouchInputService::IsPressUp() const { return FirstFinger() && FirstFinger()->IsOver(); }

Vector2 TouchInputService::Position() const { return FirstFinger() ? FirstFinger()->position : _inputData.EndPosition; }

Vector2 TouchInputService::Direction() const { return FirstFinger() ? FirstFinger()->delta : Vector2{}; }

void TouchInputService::Disable() {
    // The flag drops before the event goes out, so a second call, even from a listener, publishes
    // nothing.
    if (std::exchange(_isEnabled, false))
        Finish(TouchPhase::Ended, {});
}

InputData TouchInputService::GetInputData() {
    // Replaces the stored sample without raising an event; with no touch on the screen, the last
    // sample comes back whatever its phase.
    if (const std::vector<Touch>& touches = Touchscreen::Get().Touches(); !touches.empty())
        _inputData = BeganSample(touches.front());
    return _inputData;
}

void TouchInputService::OnChangeApplicationFocus(bool isFocuse) {
    if (_isEnabled && !isFocuse)
        Finish(TouchPhase::Ended, {});
}

void TouchInputService::OnFrame() {
    if (!_isEnabled)
        return;
    // Checked ahead of the scroll, so a pause silences the wheel and the pinch too. Publishing the
    // cancel lowers `_isTouchOpen`, so later paused frames send no more.
    if (_gamePauseService.IsPaused()) {
        // A pause cancels the open touch rather than leaving it open: the finger may lift while no samples are read,
        // and a camera drag or a skill's aim left open would go on after the pause as if it were still held.
        if (_isTouchOpen)
            Finish(TouchPhase::Canceled, _inputData.EndPosition);
        return;
    }
    PublishScroll();
    if (const Touch* touch = FirstFinger()) {
        if (touch->phase == TouchPhase::Began)
            OnBegan(*touch);
        else if (touch->IsOver())
            Finish(touch->phase, touch->position);
        else
            OnHeld(*touch);
    }
}

void TouchInputService::OnBegan(const Touch& touch) {
    // The interface has had the press already, and a button may have hidden itself by now.
    _isPressOnUIElement =
        PointerDispatcher::Get().BeganOnInterface(touch.finger) || _uiInteractor.IsSelectUIElement(touch.startPosition);
    if (_isPressOnUIElement)
        return;
    _inputData = BeganSample(touch);
    Publish();
}

// Measures from the stored start, not from the last frame: a start of (0, 0) and a finger at (3,
// 4) give a distance of 5 and a direction of (0.6, 0.8).
void TouchInputService::OnHeld(const Touch& touch) {
    const Vector2 travel = touch.position - _inputData.StartPosition;
    _inputData = {touch.phase, _inputData.StartPosition, touch.position, Normalized(travel), glm::length(travel)};
    Publish();
}

void TouchInputService::Finish(TouchPhase phase, Vector2 position) {
    _inputData = {.Phase = phase, .StartPosition = _inputData.StartPosition, .EndPosition = position};
    Publish();
}

void TouchInputService::PublishScroll() {
    const Touchscreen& screen = Touchscreen::Get();
    if (screen.ScrollDelta() != 0)
        TouchScrollEvent.Raise(screen.ScrollDelta());

    const Touch* first = screen.Finger(0);
    const Touch* second = screen.Finger(1);
    if (!first || !second || first->IsOver() || second->IsOver()) {
        // Zero marks that there is no earlier distance, so a new pinch isn't compared with the
        // last one.
        _prevMagnitude = 0;
    } else if (second->phase == TouchPhase::Moved) {
        const float magnitude = glm::distance(first->position, second->position);
        // The first move of a pinch raises 0. Going from 100 to 130 apart then raises -30.
        TouchScrollEvent.Raise(_prevMagnitude == 0 ? 0 : _prevMagnitude - magnitude);
        _prevMagnitude = magnitude;
    }
}

void TouchInputService::Publish() {
    _isTouchOpen = _inputData.Phase != TouchPhase::Ended && _inputData.Phase != TouchPhase::Canceled;
    // Listeners get a copy, because one that calls `Disable` or `GetInputData` rewrites the stored
    // sample while the others are still being told.
    InputTouchEvent.Raise(fenceline::InputData{_inputData});
}

} // namespace fenceline
