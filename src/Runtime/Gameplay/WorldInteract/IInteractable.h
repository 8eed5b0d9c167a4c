#pragma once

namespace fenceline {

/// Anything that a tap on the world can call. It needs a collider on its own object, on the interactable layer.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

} // namespace fenceline
