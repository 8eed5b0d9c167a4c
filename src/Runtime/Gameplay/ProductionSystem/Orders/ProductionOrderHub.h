/*
 * Joins both ends of one queue in one object: machines add through IProductionOrderHub, miners
 * take through IProductionOrderService, and both work on the same deque.
 */
#pragma once

#include "Runtime/Gameplay/ProductionSystem/Orders/IProductionOrderHub.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/IProductionOrderService.h"

namespace fenceline {

class ProductionOrderHub final : public IProductionOrderHub, public IProductionOrderService {
public:
    void TryAddOrder(std::shared_ptr<ResourceOrder> order) override;
    // This is the live queue, so adding an order invalidates iterators into it.
    const std::deque<std::shared_ptr<ResourceOrder>>& Orders() const override { return _orders; }
    std::shared_ptr<ResourceOrder> TryGetNextOrder() override;

    void OnStateUpdate() { OnUpdateOrdersQueueEvent.Raise(*this); }

private:
    std::deque<std::shared_ptr<ResourceOrder>> _orders;
};

} // namespace fenceline
