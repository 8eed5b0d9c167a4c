#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Touchscreen.h"

namespace fenceline {

/// One sample of the first finger, in canvas units.
struct InputData {
    TouchPhase Phase = TouchPhase::None;
    Vector2 StartPosition;
    Vector2 EndPosition; ///< Where the finger is now.
    Vector2 Direction;   ///< From start to end: a unit vector, or zero.
    float Distance = 0;  ///< From start to end; 0 when the touch begins and ends.
};

/// The first finger's touches. One that begins on the interface publishes everything but its `Began`, and one that is
/// cancelled publishes `Canceled`.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// The last sample.
    virtual fenceline::InputData InputData() const = 0;
    virtual bool IsPressed() const = 0;
    virtual bool IsPressDown() const = 0;
    virtual bool IsPressUp() const = 0;
    /// The last touch that began landed on the interface.
    virtual bool IsPressOnUIElement() const = 0;
    /// Where the finger is, even before its first sample; where it last was when it isn't down.
    virtual Vector2 Position() const = 0;
    /// The finger's movement since the previous frame.
    virtual Vector2 Direction() const = 0;

    virtual void Enable() = 0;
    /// Publishes an `Ended` sample at (0, 0), which stops a drag.
    virtual void Disable() = 0;
    /// A `Began` sample made from the first touch on the screen.
    virtual fenceline::InputData GetInputData() = 0;

    Event<const fenceline::InputData&> InputTouchEvent;
    /// The mouse wheel, or a pinch: fingers that move apart give a negative amount.
    Event<float> TouchScrollEvent;
};

class IInputCheckApplicationFocus {
public:
    virtual ~IInputCheckApplicationFocus() = default;
    virtual void OnChangeApplicationFocus(bool isFocuse) = 0;
};

} // namespace fenceline
