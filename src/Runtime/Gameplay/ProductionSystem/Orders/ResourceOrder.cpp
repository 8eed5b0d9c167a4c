/*
 * Counts deliveries off an order's list of outstanding resources.
 */
#include "Runtime/Gameplay/ProductionSystem/Orders/ResourceOrder.h"

namespace fenceline {

void ResourceOrder::DeliveryResource(MineralResourceType resourceKey) {
    const auto entry = std::ranges::find(_resourceList, resourceKey, &ResourceAmount::Resource);
    if (entry == _resourceList.end() || entry->Amount <= 0)
        return;
    --entry->Amount;
    // IsCompleted tests for an empty list, so an entry must go at 0: Iron 2 becomes 1, then
    // disappears.
    if (entry->Amount == 0)
        _resourceList.erase(entry);
}

} // namespace fenceline
