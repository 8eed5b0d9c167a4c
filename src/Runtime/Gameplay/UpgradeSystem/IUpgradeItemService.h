#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"

namespace fenceline {

/// The shop, as the systems that apply its items see it.
class IUpgradeItemService {
public:
    virtual ~IUpgradeItemService() = default;

    virtual void Init() = 0;
    virtual void Clear() = 0;
    /// Whether the item is still for sale.
    virtual bool IsAvailableUpgradeWithID(int id) const = 0;

    /// An item was bought. Its price is still in the wallet.
    Event<IUpgradeItemService&, const UpgradeItemBase&> UpgradeProcessSuccessEvent;
};

} // namespace fenceline
