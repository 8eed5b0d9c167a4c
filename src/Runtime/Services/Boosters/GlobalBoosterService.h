/*
 * Declares the service that holds the bought modifiers and serves both those who need a modified
 * value and the location data, with which it registers as a worker. `Init` has to run before
 * purchases can reach it.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

namespace fenceline {

class ILocationDataService;
class IUpgradeItemService;
struct UpgradeItemBase;

/// Initialised before the map, so that it has stored a modifier by the time anyone else hears of the purchase.
class GlobalBoosterService final : public Owner,
                                   public IGlobalBoosterService,
                                   public IGlobalBoosterDataWorker,
                                   public IDisposable {
public:
    GlobalBoosterService(IUpgradeItemService& upgradeItemService, ILocationDataService& locationDataService)
        : _upgradeItemService(upgradeItemService), _locationDataService(locationDataService) {}

    void Init() override;
    // Lowers the flag but keeps the modifiers, so `TryModifierValue` still applies them.
    void Clear() override { _isActiveSynchronization = false; }
    void Dispose() override { Clear(); }
    float TryModifierValue(UpgradeModifierType modType, float baseValue) const override;

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    // Covers loaded and newly bought values alike, in the form that `SetData` takes.
    GlobalBoosterData GetData() const override { return {_modifiers}; }
    void SetData(const GlobalBoosterData& data) override;

private:
    void OnItemBought(IUpgradeItemService& shop, const UpgradeItemBase& item);

    IUpgradeItemService& _upgradeItemService;
    ILocationDataService& _locationDataService;
    // A list for each type, in order of arrival. Equal values are kept side by side, since each
    // stands for a modifier of its own.
    ModifierValues _modifiers;
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
