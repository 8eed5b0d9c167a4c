#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Rendering/Stage.h"

namespace fenceline {

struct Viewpoint;

/// An orthographic camera that looks along its object's forward axis. Screen points are in canvas units.
class Camera final : public Staged<Camera, &Stage::cameras> {
public:
    /// Nothing further from the camera than this is drawn, before it or behind.
    static constexpr float DEPTH = 200;

    struct Authored {
        float orthographicSize = 12; ///< Half the visible height, in world units.
    };

    Camera() = default;
    explicit Camera(Authored authored) : _authored(authored) {}

    /// The camera that was enabled last. Throws when there is none.
    static Camera& Main();
    static Camera* FindMain();

    float OrthographicSize() const { return _authored.orthographicSize; }
    void SetOrthographicSize(float size) { _authored.orthographicSize = size; }

    /// The answer's z is the distance in front of the camera.
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    /// Starts in the camera's own plane.
    Ray ScreenPointToRay(const Vector2& point) const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vector2 ViewportToScreen(const Vector2& point) const;

    /// From the world to clip space.
    Matrix4 ViewProjection() const;
    Viewpoint GetViewpoint() const;

private:
    Authored _authored;
};

} // namespace fenceline
