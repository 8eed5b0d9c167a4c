#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"

namespace fenceline {

class ISeller;

/// The seller's side of a spot on the counter.
class IDeliveryProductPoint {
public:
    virtual ~IDeliveryProductPoint() = default;

    virtual bool IsHasProduct() const = 0;
    virtual bool IsWaitDeliveryProduct() const = 0;
    virtual Vector3 SellerPoint() const = 0;
    virtual Vector3 LookPoint() const = 0;

    /// Claims the point at once, and takes the seller's product when he has arrived and put it down.
    virtual Task<> DeliveryProductProcess(ISeller& seller, CancellationToken token) = 0;
};

} // namespace fenceline
