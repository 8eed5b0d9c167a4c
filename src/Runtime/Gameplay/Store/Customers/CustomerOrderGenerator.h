#pragma once

#include "Runtime/Gameplay/Store/Customers/IOrderGenerator.h"

namespace fenceline {

/// Chooses what a customer can have soonest.
class CustomerOrderGenerator final : public IOrderGenerator {
public:
    CustomerOrder Generate(const ICustomer& customer, const IStoreInfo& store) const override;

    static CustomerOrder CreateOrder(ProductType product) { return {product, 1}; }
};

} // namespace fenceline
