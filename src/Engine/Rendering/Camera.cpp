/*
 * Converts between the world and canvas units for an orthographic camera. WorldToScreen and
 * ScreenToWorld undo each other, so a change to one needs the same in the other. Both take their
 * scale from the canvas height.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Pipeline/Viewpoint.h"

#include <stdexcept>

namespace fenceline {

Camera& Camera::Main() {
    Camera* camera = FindMain();
    if (!camera)
        throw std::logic_error{"the scene has no camera"};
    return *camera;
}

Camera* Camera::FindMain() { return Stage::Get().cameras.Latest(); }

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    const Vector2 screen = Screen::Get().Size();
    // The conjugate of a unit quaternion is its inverse: this gives the camera's own axes.
    const Vector3 seen = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    // With a size of 12 and a canvas 960 high, a world unit is 960 / 24 = 40 canvas units.
    return {Vector2{seen} * (screen.y / (2 * OrthographicSize())) + screen * 0.5f, seen.z};
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    const Vector2 screen = Screen::Get().Size();
    const Vector3 seen{(Vector2{point} - screen * 0.5f) * (2 * OrthographicSize() / screen.y), point.z};
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    return {ScreenToWorld({point, 0}), GetTransform().Forward()};
}

Vector2 Camera::ViewportToScreen(const Vector2& point) const { return point * Screen::Get().Size(); }

Matrix4 Camera::ViewProjection() const { return GetViewpoint().toClip; }

Viewpoint Camera::GetViewpoint() const {
    const Vector2 screen = Screen::Get().Size();
    // Half the width follows from the canvas: 540 by 960 at a size of 12 gives 6.75.
    const Vector3 reach{OrthographicSize() * screen.x / screen.y, OrthographicSize(), DEPTH};
    return {GetTransform().Position(), GetTransform().Rotation(), reach};
}

} // namespace fenceline
