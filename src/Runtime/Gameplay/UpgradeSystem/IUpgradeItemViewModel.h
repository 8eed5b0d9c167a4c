#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Data/Configs/UpgradeItemConfig.h"

#include <functional>

namespace fenceline {

/// The shop as its window sees it.
class IUpgradeItemViewModel {
public:
    struct Offer {
        bool isAvailable; ///< It could be bought now.
        const UpgradeItemConfig::Element* data;
    };

    virtual ~IUpgradeItemViewModel() = default;

    virtual bool IsAllUpgradesCompleted() const = 0;
    /// What is still for sale, in the shop's order.
    virtual std::vector<Offer> GetElements() const = 0;
    /// Does nothing unless the item is available. `onSuccess` runs before anything has changed.
    virtual void TryBuyItem(int id, const std::function<void()>& onSuccess) = 0;

    Event<IUpgradeItemViewModel&> UpdateModelEvent;
};

} // namespace fenceline
