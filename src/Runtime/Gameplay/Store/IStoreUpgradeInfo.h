#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/Items/ProductType.h"

namespace fenceline {

class IProductZoneModel;

/// The growth of the store, for the quests and the tutorial.
class IStoreUpgradeInfo {
public:
    virtual ~IStoreUpgradeInfo() = default;

    /// Every zone is at its highest level.
    virtual bool IsMaxUpgradeEnvLevel() const = 0;
    virtual const std::vector<IProductZoneModel*>& ProductZoneModels() const = 0;

    /// A zone rose a level, which it also does when it is bought.
    Event<IStoreUpgradeInfo&, IProductZoneModel&> UpgradeEnvironmentEvent;
    /// A seller was created, a restored one included.
    Event<IStoreUpgradeInfo&> BuySellerEvent;
    /// A table came out of its box.
    Event<IStoreUpgradeInfo&, ProductType> OpenNewTableEvent;
    /// A table's box was tapped.
    Event<IStoreUpgradeInfo&, ProductType> StartOpenTableEvent;
    /// A machine started running.
    Event<IStoreUpgradeInfo&, ProductType> OpenRunTableEvent;
};

} // namespace fenceline
