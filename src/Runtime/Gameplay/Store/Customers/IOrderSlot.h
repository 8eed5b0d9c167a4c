#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Gameplay/Store/Customers/CustomerOrder.h"

#include <functional>

namespace fenceline {

class ICustomer;
class ISeller;

/// A place at the counter where a survivor orders and is served.
class IOrderSlot {
public:
    virtual ~IOrderSlot() = default;

    virtual Vector3 Origin() const = 0;
    virtual Vector3 CustomerTargetPoint() const = 0;
    virtual Vector3 SellerTargetPoint() const = 0;
    virtual CustomerOrder CurrentOrder() const = 0;
    virtual int RequiresAmount() const = 0;
    virtual bool IsEmpty() const = 0;
    /// A seller has taken the order down.
    virtual bool IsWaitOrder() const = 0;
    virtual bool IsOrderCompleted() const = 0;
    virtual bool IsRunOrderReceiveProcess() const = 0;
    /// Somebody is there, and alive.
    virtual bool IsHasCustomer() const = 0;

    /// Holds the slot for the customer until it has been served or is gone.
    virtual Task<> WaitOrderAsync(ICustomer& character, std::function<CustomerOrder()> getOrderFunc) = 0;
    virtual Task<> ReceiveOrderAsync(ISeller& character, float time, CancellationToken token) = 0;
    virtual Task<> SellProductAsync(ISeller& character, float time, int count, CancellationToken token) = 0;
};

} // namespace fenceline
