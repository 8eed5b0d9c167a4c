#pragma once

#include "Runtime/Gameplay/Items/ITransferableItem.h"
#include "Runtime/Gameplay/Items/ProductType.h"

#include <functional>

namespace fenceline {

/// A product as a thing in the world.
class IProductView : public ITransferableItem {
public:
    virtual ProductType Product() const = 0;

    /// After `timer` seconds the item sinks into the ground and goes back to its pool.
    virtual void StartAutoReclaimProcess(float timer) = 0;
    /// Hands the item over to physics with a push.
    virtual void Drop(const Vector3& force) = 0;
    /// A tumbling arc of one second.
    virtual void JumpTo(const Vector3& targetPos, const Quaternion& targetRotation,
                        std::function<void()> onCompleted) = 0;
};

} // namespace fenceline
