/*
 * Collects the modifiers of bought items by type and applies them to base values on request.
 * Values arrive from saved data through `SetData` and from purchases through `OnItemBought`, and
 * both end up in the same lists.
 */
#include "Runtime/Services/Boosters/GlobalBoosterService.h"

#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeModifierBase.h"
#include "Runtime/Services/Boosters/ModifierWorker.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

void GlobalBoosterService::Init() {
    _locationDataService.RegisterGlobalBoosterDataWorker(*this);
    _isActiveSynchronization = true;
    _upgradeItemService.UpgradeProcessSuccessEvent.Subscribe(this, &GlobalBoosterService::OnItemBought);
}

float GlobalBoosterService::TryModifierValue(UpgradeModifierType modType, float baseValue) const {
    return ModifierWorker::Execute(modType, _modifiers, baseValue);
}

void GlobalBoosterService::SetData(const GlobalBoosterData& data) {
    // Data without a collection leaves the lists as they are.
    if (!data.ModifierCollection)
        return;
    for (const auto& [type, values] : *data.ModifierCollection)
        for (const float value : values)
            _modifiers[type].push_back(value);
}

void GlobalBoosterService::OnItemBought(IUpgradeItemService& /*shop*/, const UpgradeItemBase& item) {
    // Items that aren't modifiers fail the cast and are passed over.
    if (const auto* modifier = dynamic_cast<const UpgradeModifierBase*>(&item))
        _modifiers[modifier->ModifierType()].push_back(modifier->Value);
}

} // namespace fenceline
