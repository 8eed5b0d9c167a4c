/*
 * Queues orders first in, first out, and raises the update event after each real change.
 */
#include "Runtime/Gameplay/ProductionSystem/Orders/ProductionOrderHub.h"

#include <algorithm>

namespace fenceline {

void ProductionOrderHub::TryAddOrder(std::shared_ptr<ResourceOrder> order) {
    // Compares pointers, so two separate orders with equal contents are both queued.
    if (std::ranges::find(_orders, order) != _orders.end())
        return;
    _orders.push_back(std::move(order));
    OnStateUpdate();
}

std::shared_ptr<ResourceOrder> ProductionOrderHub::TryGetNextOrder() {
    if (_orders.empty())
        return nullptr;
    std::shared_ptr<ResourceOrder> order = std::move(_orders.front());
    _orders.pop_front();
    // Raised once the order is off the queue, so a listener sees only what is left.
    OnStateUpdate();
    return order;
}

} // namespace fenceline
