#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace fenceline {

class Component;
class Session;

/// The things that a player does with a finger. Each begins at most one gesture.
class Hand {
public:
    explicit Hand(Session& session) : _session(session) {}

    /// Taps an element of the interface. False when something covers it or it is off the screen.
    bool Press(const Component& element);
    /// The first of its buttons that can be pressed, if any.
    void PressAnyButton(const Component& window);
    /// Taps a thing in the world, if it is in view: a finger can get at it without moving the map.
    bool TapIfInView(const Component& thing);
    /// Taps it, or else drags the map towards it.
    void Reach(const Component& thing);
    /// Drags the map to bring that point to the middle of the screen.
    void PanTo(const Vector3& point);
    void Drag(Vector2 from, Vector2 to, float seconds);

    /// Neither off the screen nor under the interface.
    static bool IsInView(const Vector3& point);
    /// Whether a touch at that point would go to `element`.
    static bool IsOnTop(const Component& element, Vector2 point);
    /// An element of the interface, on the screen and covered by nothing but the element that it sits on and the widgets
    /// that follow the world.
    static bool IsInSight(const Component& element);

private:
    /// A place to take hold of the map, with room to pull it that far.
    std::optional<Vector2> FindGrip(Vector2 pull) const;

    Session& _session;
};

} // namespace fenceline
