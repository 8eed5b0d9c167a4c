#pragma once

#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

#include <algorithm>
#include <vector>

namespace fenceline {

struct ResourceAmount {
    MineralResourceType Resource{};
    int Amount = 0;

    bool operator==(const ResourceAmount&) const = default;
};

/// A recipe, a stock or an order. Each resource appears once, and miners work through it in this order.
using ResourceAmounts = std::vector<ResourceAmount>;

/// 0 for a resource that isn't listed.
inline int AmountOf(const ResourceAmounts& amounts, MineralResourceType resource) {
    const auto entry = std::ranges::find(amounts, resource, &ResourceAmount::Resource);
    return entry != amounts.end() ? entry->Amount : 0;
}

} // namespace fenceline
