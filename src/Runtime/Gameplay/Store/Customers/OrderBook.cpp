/*
 * Tracks customers' orders as requests, then as units in a queue, with a reserved total per
 * product kept beside them. AddRequest raises the total as soon as the customer has chosen,
 * AddOrders swaps the request for one queue entry per unit, and Complete lowers the total. Slots
 * are held as raw pointers, so they must outlive their entries.
 */
#include "Runtime/Gameplay/Store/Customers/OrderBook.h"

#include "Engine/Core/Time.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"

namespace fenceline {

void OrderBook::AddRequest(IOrderSlot& slot) {
    const CustomerOrder order = slot.CurrentOrder();
    _reservedProducts[order.Product] += order.Amount;
    _clientRequests.push_back(&slot);
}

void OrderBook::AddOrders(IOrderSlot& slot) {
    std::erase(_clientRequests, &slot);
    const CustomerOrder order = slot.CurrentOrder();
    for (int unit = 0; unit < order.Amount; ++unit)
        _orders.push_back(std::make_shared<ProcessedOrder>(
            ProcessedOrder{.Slot = &slot, .Product = order.Product, .CreationTime = static_cast<float>(Time::Now())}));
}

// The slot must still hold the order that AddRequest counted. A total that falls to 0 stays in the
// map, so ReservedKinds goes on counting that product.
void OrderBook::Complete(const IOrderSlot& slot) {
    const CustomerOrder order = slot.CurrentOrder();
    if (const auto entry = _reservedProducts.find(order.Product); entry != _reservedProducts.end())
        entry->second = std::max(entry->second - order.Amount, 0);
}

void OrderBook::Cancel(IOrderSlot& slot) {
    std::erase(_clientRequests, &slot);
    if (const auto order = std::ranges::find(_orders, &slot, &ProcessedOrder::Slot); order != _orders.end())
        _orders.erase(order);
}

IOrderSlot* OrderBook::TakeNearestRequest(const Vector3& position) {
    if (!IsHasRequests())
        return nullptr;
    // Needs a non-empty list, hence the check above. On a tie the earlier request wins.
    IOrderSlot* nearest = std::ranges::min(
        _clientRequests, {}, [&](const IOrderSlot* slot) { return SqrLength(slot->SellerTargetPoint() - position); });
    std::erase(_clientRequests, nearest);
    return nearest;
}

// Ignores null and an order that is queued already.
void OrderBook::ReturnToFront(Order order) {
    if (order && std::ranges::find(_orders, order) == _orders.end())
        _orders.push_front(std::move(order));
}

int OrderBook::Reserved(ProductType product) const {
    const auto entry = _reservedProducts.find(product);
    return entry != _reservedProducts.end() ? entry->second : 0;
}

} // namespace fenceline
