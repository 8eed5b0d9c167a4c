/*
 * Follows each finger that lands on a graphic, from touch to release, and turns it into press,
 * drag and click callbacks. Receivers are chosen once, when the finger lands, and kept in its
 * press, so later events go to them wherever the finger moves. A finger that lands elsewhere gets
 * no press and is ignored until it lands again.
 */
#include "Engine/UI/PointerDispatcher.h"

#include "Engine/Input/Touchscreen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace fenceline {
namespace {

// Gathers the handlers before any is called, so a callback that adds components doesn't disturb
// the loop over them.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsEnabled())
            handlers.push_back(handler);
    return handlers;
}

/// The nearest object, from the graphic's upwards, that has one of the handlers.
template <class... Handlers>
SceneObject* FindReceiver(const Graphic& hit) {
    for (const Transform* node = &hit.GetTransform(); node; node = node->Parent())
        if ((!HandlersOn<Handlers>(node->Object()).empty() || ...))
            return &node->Object();
    return nullptr;
}

bool IsInteractable(const Graphic& hit) {
    for (const Transform* node = &hit.GetTransform(); node; node = node->Parent())
        if (const RectTransform* rect = node->AsRect(); rect && rect->roles.group)
            if (!rect->roles.group->IsInteractable())
                return false;
    return true;
}

// One handler of the three is enough to end the search, so an object that handles only clicks also
// keeps presses from its parents.
SceneObject* FindPressable(const Graphic* hit) {
    if (!hit || !IsInteractable(*hit))
        return nullptr;
    return FindReceiver<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(*hit);
}

template <class Handler>
void Send(const SceneObject* receiver, void (Handler::*callback)(const PointerEvent&), const PointerEvent& pointer) {
    if (!receiver || receiver->IsDestroyed())
        return;
    for (Handler* handler : HandlersOn<Handler>(*receiver))
        Log::Guarded([&] { (handler->*callback)(pointer); });
}

} // namespace

bool PointerDispatcher::BeganOnInterface(int finger) const {
    return std::ranges::find(_presses, finger, &Press::finger) != _presses.end();
}

void PointerDispatcher::Step() {
    // A finished press is dropped only at the next step, so until then its finger still counts as
    // begun on the interface.
    std::erase_if(_presses, std::mem_fn(&Press::isOver));
    for (const Touch& touch : Touchscreen::Get().Touches()) {
        const PointerEvent pointer{touch.finger, touch.position, touch.startPosition, touch.delta};
        const auto press = std::ranges::find(_presses, touch.finger, &Press::finger);
        if (touch.phase == TouchPhase::Began) {
            // Beginning may move the presses in memory, so the iterator found above isn't used
            // after it.
            Begin(pointer);
        } else if (press != _presses.end()) {
            Move(*press, pointer);
            if (touch.IsOver())
                End(*press, pointer, touch.phase == TouchPhase::Canceled);
        }
    }
}

void PointerDispatcher::OnScenesUnload() {
    // Forgets the receivers but not the finger: one still held down keeps counting as begun on the
    // interface, yet sends nothing more.
    for (Press& press : _presses)
        press = {.finger = press.finger, .isOver = press.isOver};
}

void PointerDispatcher::Begin(const PointerEvent& pointer) {
    const Graphic* hit = Canvas::TopHit(pointer.position);
    if (!hit)
        return;
    // The press is kept even when nobody receives it, so a touch on a plain or non-interactable
    // graphic still belongs to the interface.
    _presses.push_back({.finger = pointer.finger,
                        .pressed = FindPressable(hit),
                        .draggable = IsInteractable(*hit) ? FindReceiver<IDragHandler>(*hit) : nullptr});
    Send(_presses.back().pressed, &IPointerDownHandler::OnPointerDown, pointer);
}

void PointerDispatcher::Move(Press& press, const PointerEvent& pointer) {
    if (!press.draggable || !press.draggable->IsActive())
        return;
    if (!press.isDragging) {
        // The distance matters only until the drag starts; coming back near the start doesn't end
        // it.
        if (glm::distance(pointer.position, pointer.pressPosition) < DRAG_THRESHOLD)
            return;
        press.isDragging = true;
        // A drag taken by another object, such as a parent of the pressed one, releases the
        // pressed object early. Clearing it here keeps the end from sending a second release or a
        // click. When one object does both, it stays pressed until the end.
        if (press.pressed != press.draggable)
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
        Send(press.draggable, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(press.draggable, &IDragHandler::OnDrag, pointer);
}

void PointerDispatcher::End(Press& press, const PointerEvent& pointer, bool isCancelled) {
    press.isOver = true;
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, pointer);
    if (press.isDragging)
        Send(press.draggable, &IDragHandler::OnEndDrag, pointer);
    else if (!isCancelled && press.pressed && FindPressable(Canvas::TopHit(pointer.position)) == press.pressed)
        Send(press.pressed, &IPointerClickHandler::OnPointerClick, pointer);
}

} // namespace fenceline
