#pragma once

#include "Engine/Core/Event.h"

#include <deque>
#include <memory>

namespace fenceline {

class ResourceOrder;

/// The miners' end of the location's order queue.
class IProductionOrderService {
public:
    virtual ~IProductionOrderService() = default;

    /// Oldest first.
    virtual const std::deque<std::shared_ptr<ResourceOrder>>& Orders() const = 0;
    /// Takes the oldest order off the queue; null when there is none.
    virtual std::shared_ptr<ResourceOrder> TryGetNextOrder() = 0;

    Event<IProductionOrderService&> OnUpdateOrdersQueueEvent;
};

} // namespace fenceline
