#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"

#include <string>

namespace fenceline {

class IOrderSlot;

/// A fresh 128-bit identifier in the usual five groups of hexadecimal digits.
std::string NewOrderId();

/// One unit of a customer's order. The store's queue and the seller who works on it share it.
struct ProcessedOrder {
    std::string ID = NewOrderId();
    IOrderSlot* Slot = nullptr;
    ProductType Product{};
    int Cost = 0;
    float CreationTime = 0; ///< On the game's clock.

    std::string ToString() const;
};

} // namespace fenceline
