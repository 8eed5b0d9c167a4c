#pragma once

#include "Engine/Core/Event.h"
#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/ResourceAmount.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeZoneViewModel.h"

namespace fenceline {

struct UpgradeBonusLine {
    std::string Title;
    std::string Description;
};

/// A product zone as its widgets and the tutorial see it.
class IProductZoneModel : public virtual IUpgradeZoneViewModel {
public:
    virtual ProductType MyProduct() const = 0;
    virtual ResourceAmounts ResourcesForProduction() const = 0;
    virtual float WeaponDamage() const = 0;
    /// Bought, and a table has been unpacked.
    virtual bool IsOpenViewProcessCompleted() const = 0;
    virtual bool IsCanShowUpgMenu() const = 0;
    virtual bool IsHasActiveTables() const = 0;

    Event<IProductZoneModel&> ChangeStateEvent;
    Event<IProductZoneModel&, const std::vector<UpgradeBonusLine>&> AddUpgradeBonusEvent;
    Event<IProductZoneModel&> LevelUpEvent;
    Event<IProductZoneModel&> PurchaseZoneEvent;
};

} // namespace fenceline
