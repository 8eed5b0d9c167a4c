/*
 * Pairs a product with the amount wanted, none by default.
 */
#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"

namespace fenceline {

struct CustomerOrder {
    ProductType Product{};
    int Amount = 0;
};

} // namespace fenceline
