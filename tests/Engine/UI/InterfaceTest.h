/*
 * Sets up a canvas that fills the screen and gives interface tests the helpers to build boxes and
 * panels on it and to play touches. Swipe follows each touch call with a Step, so that the engine
 * meets it in a frame of its own. Tap is a Swipe that stays in place.
 */
#pragma once

#include "Engine/Input/Touchscreen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Support/EngineTest.h"

namespace fenceline {

/// An engine with one overlay canvas, 1080 by 1920.
class InterfaceTest : public EngineTest {
protected:
    static RectTransform& AddCanvas(Canvas::Authored authored = {}) {
        return SceneObject::Create("Canvas").AddComponent<Canvas>(authored).GetRect();
    }

    /// `box` counts from the parent's bottom left corner.
    static RectTransform& AddBox(RectTransform& parent, const Rect& box) {
        return parent.AddChild("Box", Placement::At(Anchor::BOTTOM_LEFT, box.Size(), box.min));
    }

    /// A box that catches touches.
    static SceneObject& AddPanel(RectTransform& parent, const Rect& box, Color color = WHITE) {
        return AddBox(parent, box).Object().AddComponent<Image>({.color = color, .isRaycastTarget = true}).Object();
    }

    /// Presses, moves in even steps and lifts.
    void Swipe(Vector2 from, Vector2 to, int frames = 10) {
        touchscreen.Press(0, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            touchscreen.Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        touchscreen.Release(0, to);
        Step();
    }

    void Tap(Vector2 point) {
        // Zero frames skip the moving loop, and with it the division by the frame count.
        Swipe(point, point, 0);
        Step();
    }

    Touchscreen& touchscreen = Touchscreen::Get();
    RectTransform& screen = AddCanvas();
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

} // namespace fenceline
