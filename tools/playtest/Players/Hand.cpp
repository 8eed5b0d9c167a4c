/*
 * Turns a wish to press, tap or drag into a gesture on the session's finger, and tells what a
 * touch would meet. A press needs its element to be the top hit, while a tap in the world needs a
 * point that no interface covers. What can't be tapped is dragged towards the middle of the screen
 * instead, from a grip with nothing tappable under it.
 */
#include "playtest/Players/Hand.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Runtime/Data/Configs/WorldInteractConfig.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

constexpr float PAN_SECONDS = 0.3f;

bool IsOnWorld(Vector2 point) { return IsOnScreen(point) && !Canvas::IsOverInterface(point); }

} // namespace

bool Hand::Press(const Component& element) {
    const Vector2 point = ScreenPointOf(element.Object());
    if (!IsOnTop(element, point))
        return false;
    _session.finger.Tap(point);
    return true;
}

void Hand::PressAnyButton(const Component& window) {
    for (const UIButton* button : window.Object().FindAllInChildren<UIButton>())
        if (Press(*button))
            return;
}

bool Hand::TapIfInView(const Component& thing) {
    // A label may hang over its middle, so the edges are worth a try.
    for (const Vector2& offset : {Vector2{0, 0}, {0, -45}, {-45, 0}, {45, 0}}) {
        if (const Vector2 point = ScreenPointOf(thing.Object()) + offset; IsOnWorld(point)) {
            _session.finger.Tap(point);
            return true;
        }
    }
    return false;
}

void Hand::Reach(const Component& thing) {
    if (!TapIfInView(thing))
        PanTo(thing.GetTransform().Position());
}

void Hand::PanTo(const Vector3& point) {
    const Vector2 size = Screen::Get().Size();
    // The way from the point to the middle, held to 0.55 of the screen on each axis. On a screen
    // 1000 wide, a point at x = 1800 asks for -1300 and gets -550, so a far point takes several
    // calls.
    const Vector2 pull = glm::clamp(size * 0.5f - ScreenPointOf(point), size * -0.55f, size * 0.55f);
    if (const std::optional<Vector2> grip = FindGrip(pull))
        Drag(*grip, glm::clamp(*grip + pull, Vector2{}, size), PAN_SECONDS);
}

void Hand::Drag(Vector2 from, Vector2 to, float seconds) { _session.finger.Begin({from, to, seconds}); }

bool Hand::IsInView(const Vector3& point) { return IsOnWorld(ScreenPointOf(point)); }

bool Hand::IsOnTop(const Component& element, Vector2 point) {
    const Graphic* hit = IsOnScreen(point) ? Canvas::TopHit(point) : nullptr;
    return hit && hit->GetTransform().IsInside(element.GetTransform());
}

bool Hand::IsInSight(const Component& element) {
    const Vector2 point = ScreenPointOf(element.Object());
    if (!IsOnScreen(point))
        return false;
    const Graphic* hit = Canvas::TopHit(point);
    // What takes no touch of its own shows over the element that it sits on.
    if (hit && element.GetTransform().IsInside(hit->GetTransform()))
        return true;
    // Climbs from the hit through its parents. Meeting the element means that a part of it was
    // hit, and meeting a BaseWidget means that a widget covers it. With no hit the loop is skipped
    // and the element is in sight.
    for (const Transform* above = hit ? &hit->GetTransform() : nullptr; above; above = above->Parent())
        if (above == &element.GetTransform() || above->Object().FindComponent<BaseWidget>())
            return true;
    return !hit;
}

std::optional<Vector2> Hand::FindGrip(Vector2 pull) const {
    constexpr int TRIES = 200;
    constexpr float GOLDEN_ANGLE = 2.4f;
    const LayerMask tappable = _session.Get<WorldInteractConfig>().InteractableLayerMask;
    // Centres the drag on the screen: at a width of 1000, a pull of 300 runs from 350 to 650.
    const Vector2 ideal = (Screen::Get().Size() - pull) * 0.5f;
    // Outwards in a spiral.
    for (int i = 0; i < TRIES; ++i) {
        const auto turn = static_cast<float>(i);
        // Try 0 is the ideal point itself. The square root keeps the tries evenly dense, out to
        // about 846 units at the last one.
        Vector2 point =
            ideal + Vector2{std::cos(turn * GOLDEN_ANGLE), std::sin(turn * GOLDEN_ANGLE)} * std::sqrt(turn) * 60.0f;
        if (IsOnWorld(point) && !Physics::Raycast(Camera::Main().ScreenPointToRay(point), 1000, tappable))
            return point;
    }
    return std::nullopt;
}

} // namespace fenceline
