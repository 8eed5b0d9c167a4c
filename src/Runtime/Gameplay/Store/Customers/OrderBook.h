#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Items/ProductType.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace fenceline {

class IOrderSlot;
struct ProcessedOrder;

/// The store's account of its customers: who waits to order, what has been ordered, and what is promised.
class OrderBook {
public:
    using Order = std::shared_ptr<ProcessedOrder>;

    /// The slot's customer has chosen.
    void AddRequest(IOrderSlot& slot);
    /// A seller has taken its order down.
    void AddOrders(IOrderSlot& slot);
    /// It has been served.
    void Complete(const IOrderSlot& slot);
    /// It has gone.
    void Cancel(IOrderSlot& slot);

    bool IsHasRequests() const { return !_clientRequests.empty(); }
    /// Null when nobody waits.
    IOrderSlot* TakeNearestRequest(const Vector3& position);

    const std::deque<Order>& Orders() const { return _orders; }
    void Remove(const Order& order) { std::erase(_orders, order); }
    void ReturnToFront(Order order);

    int ReservedKinds() const { return static_cast<int>(_reservedProducts.size()); }
    int Reserved(ProductType product) const;

private:
    std::vector<IOrderSlot*> _clientRequests;
    std::deque<Order> _orders;
    std::map<ProductType, int> _reservedProducts;
};

} // namespace fenceline
