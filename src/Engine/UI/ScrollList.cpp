#include "Engine/UI/ScrollList.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/UI/Image.h"

namespace fenceline {
namespace {

constexpr float WHEEL_STEP = 120;      ///< Canvas units for a notch.
constexpr float FRICTION = 2.5f;       ///< How fast a glide dies away; these three are rates, per second.
constexpr float SPRING = 14;           ///< How fast the content comes back from beyond an end.
constexpr float VELOCITY_UPTAKE = 20;  ///< How fast the glide's speed follows the finger's.
constexpr float SLOWEST_GLIDE = 10;    ///< Canvas units per second.
constexpr float OVERPULL_SHARE = 0.3f; ///< How much of the finger's way the content follows beyond an end.

/// The share of something that is left after this frame, when it dies away at `rate`.
float Decay(float rate) { return std::exp(-rate * Time::UnscaledDeltaTime()); }

} // namespace

float ScrollList::MaxOffset() const { return std::max(_content.Size().y - GetRect().Size().y, 0.0f); }

void ScrollList::ScrollTo(float offset) {
    _velocity = 0;
    SetOffset(offset - Overshoot(offset));
}

void ScrollList::OnLateFrame() {
    if (_finger)
        return;
    if (const float notches = Touchscreen::Get().ScrollDelta(); notches != 0)
        ScrollTo(Offset() - notches * WHEEL_STEP);

    const float glided = Offset() + _velocity * Time::UnscaledDeltaTime();
    const float overshoot = Overshoot(glided);
    _velocity = std::abs(_velocity) < SLOWEST_GLIDE ? 0 : _velocity * Decay(overshoot == 0 ? FRICTION : 2 * SPRING);
    SetOffset(glided - overshoot + (std::abs(overshoot) < 0.5f ? 0 : overshoot * Decay(SPRING)));
}

void ScrollList::OnCreate() {
    GetRect().SetClipsChildren(true);
    // A drag may begin between the rows.
    Graphic* backdrop = Object().FindComponent<Graphic>();
    (backdrop ? *backdrop : Object().AddComponent<Image>({.color = CLEAR})).SetRaycastTarget(true);
}

void ScrollList::OnDisable() {
    _finger.reset();
    _velocity = 0;
}

void ScrollList::OnBeginDrag(const PointerEvent& pointer) {
    _finger = pointer.finger;
    _velocity = 0;
    const float pulled = Offset() + Overshoot(Offset()) * (1 / OVERPULL_SHARE - 1);
    _grip = pulled - LocalHeightOf(pointer);
}

void ScrollList::OnDrag(const PointerEvent& pointer) {
    if (_finger != pointer.finger)
        return;
    const float pulled = _grip + LocalHeightOf(pointer);
    const float offset = pulled - Overshoot(pulled) * (1 - OVERPULL_SHARE);
    if (Time::UnscaledDeltaTime() > 0)
        _velocity = Lerp((offset - Offset()) / Time::UnscaledDeltaTime(), _velocity, Decay(VELOCITY_UPTAKE));
    SetOffset(offset);
}

void ScrollList::OnEndDrag(const PointerEvent& pointer) {
    if (_finger == pointer.finger)
        _finger.reset();
}

void ScrollList::SetOffset(float offset) {
    if (offset != Offset())
        _content.SetAnchoredPosition({_content.AnchoredPosition().x, offset});
}

float ScrollList::Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

float ScrollList::LocalHeightOf(const PointerEvent& pointer) const {
    return GetTransform().ToLocal({pointer.position, 0}).y;
}

} // namespace fenceline
