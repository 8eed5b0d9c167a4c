#pragma once

#include "Engine/Core/Extent.h"

namespace fenceline {

/// An orthographic view, for one drawing.
struct Viewpoint {
    /// Sees the box that reaches `reach` to each side of `position`, along its own axes.
    Viewpoint(const Vector3& position, const Quaternion& rotation, const Vector3& reach)
        : toClip(glm::inverse(Compose(position, rotation, reach))), right(rotation * RIGHT), up(rotation * UP),
          forward(rotation * FORWARD) {}

    Vector3 Project(const Vector3& point) const { return toClip * Vector4{point, 1}; }

    /// The same place in the picture, but `distance` nearer, so that it is drawn over what is close behind it.
    Vector3 ProjectNearer(const Vector3& point, float distance) const { return Project(point - forward * distance); }

    /// `margin` widens the box, in world units.
    bool Sees(const Bounds& box, const Matrix4& toWorld, float margin) const {
        Bounds inWorld = Transformed(box, toWorld);
        inWorld.extents += margin;
        const Bounds inClip = Transformed(inWorld, toClip);
        return std::abs(inClip.center.x) < 1 + inClip.extents.x && std::abs(inClip.center.y) < 1 + inClip.extents.y;
    }

    Matrix4 toClip;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

} // namespace fenceline
