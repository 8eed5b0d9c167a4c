/*
 * Holds a prop still from its creation and starts its reaction when the flags asked for match.
 */
#include "Runtime/Gameplay/Items/Interacted/InteractItemBase.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void InteractItemBase::OnCreate() {
    _rb = &Object().GetComponent<Rigidbody>();
    _rb->SetKinematic(true);
}

bool InteractItemBase::TryInteract(InteractType type) {
    // The union stays the same only if the item has each flag of `type`. Fire on a Fire and
    // Explosion item gives 3 | 1 = 3, accepted; both flags on a Fire item give 1 | 3 = 3, refused.
    if ((GetInteractType() | type) != GetInteractType())
        return false;
    TestInteract();
    return true;
}

Task<> InertItem::OnInteractAsync(CancellationToken token) { co_await NextFrame(token); }

} // namespace fenceline
