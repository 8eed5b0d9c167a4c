#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"

namespace fenceline {

class ICustomer;

/// The survivor's side of a spot on the counter.
class IReceiveProductPoint {
public:
    virtual ~IReceiveProductPoint() = default;

    virtual Vector3 CustomerPoint() const = 0;
    virtual Vector3 LookPoint() const = 0;
    virtual bool IsHasProduct() const = 0;
    virtual bool IsWaitCustomer() const = 0;

    /// Claims the point at once, and gives the survivor its product when both are there.
    virtual Task<> TakeProductAsync(ICustomer& customer, CancellationToken token) = 0;
};

} // namespace fenceline
