/*
 * Maps objects and world points to pixels, and pixels back to the ground, through the main camera
 * as it stands at the moment of the call, so a result goes stale once the camera or the object
 * moves.
 */
#include "playtest/ScreenPoints.h"

#include "Engine/Core/Geometry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

Vector2 ScreenPointOf(const SceneObject& object) {
    if (const auto* rect = object.FindComponent<RectTransform>())
        return rect->WorldRect().Center();
    // The collider's bounds come first because an object's origin need not be its middle.
    const auto* collider = object.FindComponent<Collider>();
    return ScreenPointOf(collider ? collider->GetBounds().center : object.GetTransform().Position());
}

Vector2 ScreenPointOf(const Vector3& worldPoint) { return Vector2{Camera::Main().WorldToScreen(worldPoint)}; }

bool IsOnScreen(Vector2 point) { return Rect{{}, Screen::Get().Size()}.Contains(point); }

std::optional<Vector3> GroundUnder(Vector2 point) { return Plane{}.Intersect(Camera::Main().ScreenPointToRay(point)); }

} // namespace fenceline
