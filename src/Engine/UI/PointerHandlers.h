#pragma once

#include "Engine/Core/Math.h"

// A touch on a graphic goes to the nearest object, from the graphic's own upwards, with an enabled component that
// implements any of the down, up and click handlers; a drag likewise to the nearest with a drag handler.
namespace fenceline {

/// Positions are points of the screen.
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; ///< Since the previous frame.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& pointer) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The press is over: the finger has lifted anywhere, was cancelled, or has begun to drag something else.
    /// It comes even if the object has been switched off meanwhile.
    virtual void OnPointerUp(const PointerEvent& pointer) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The finger has lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Every frame of the drag, whether the finger has moved or not.
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace fenceline
