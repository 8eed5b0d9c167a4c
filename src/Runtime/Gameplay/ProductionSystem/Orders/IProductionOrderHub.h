#pragma once

#include <memory>

namespace fenceline {

class ResourceOrder;

/// The machines' end of the location's order queue.
class IProductionOrderHub {
public:
    virtual ~IProductionOrderHub() = default;

    /// Does nothing when this very order is queued already.
    virtual void TryAddOrder(std::shared_ptr<ResourceOrder> order) = 0;
};

} // namespace fenceline
