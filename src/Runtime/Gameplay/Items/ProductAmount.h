/*
 * Pairs a product with a count; a default one means zero guns.
 */
#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"

namespace fenceline {

struct ProductAmount {
    ProductType Product{};
    int Count = 0;
};

} // namespace fenceline
