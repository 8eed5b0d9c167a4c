#pragma once

#include "Runtime/Gameplay/Store/Customers/CustomerOrder.h"

namespace fenceline {

class ICustomer;
class IStoreInfo;

class IOrderGenerator {
public:
    virtual ~IOrderGenerator() = default;

    /// Throws when no product zone is open.
    virtual CustomerOrder Generate(const ICustomer& customer, const IStoreInfo& store) const = 0;
};

} // namespace fenceline
