#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class Transform;

/// What a character can carry: a mined resource or a product.
class ITransferableItem {
public:
    virtual ~ITransferableItem() = default;

    virtual Vector3 MyPosition() const = 0;
    virtual Quaternion MyRotation() const = 0;
    virtual void SetPosition(const Vector3& position) = 0;
    /// Puts the item at the parent's origin, turned as the parent is.
    virtual void SetParentAndReset(Transform* parent) = 0;

    virtual void OnItemInHand() = 0;
    virtual void OnItemHandReset() = 0;
    /// Back to its pool.
    virtual void Reclaim() = 0;
};

} // namespace fenceline
