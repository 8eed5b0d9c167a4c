#pragma once

namespace fenceline {

/// The calls of the frame loop, for components and for a container's entry points.
class FrameListener {
public:
    virtual ~FrameListener() = default;

    /// Once, before the first `OnFrame`.
    virtual void OnStart() {}
    /// Before each step of the physics world.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After everything has moved, the camera included.
    virtual void OnLateFrame() {}
};

} // namespace fenceline
