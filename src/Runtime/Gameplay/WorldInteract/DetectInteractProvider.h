#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"

namespace fenceline {

/// Relays a tap on a child's collider to whoever owns the child.
class DetectInteractProvider final : public Component, public IInteractable {
public:
    void Interact() override { OnInteractEvent.Raise(); }

    Event<> OnInteractEvent;
};

} // namespace fenceline
