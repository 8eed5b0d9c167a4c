/*
 * Declares the model that passes service events on to the upgrade panel through UpdateStateEvent
 * and gives it the lists to show. Dispose is the same as Clear, so either one ends what Init
 * began.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeManager.h"

namespace fenceline {

class CustomDI;
class IProductionManagerInfo;
class IStatsService;
class IStoreUpgradeInfo;
class IUIBinder;
class UpgradeCharacterManager;

/// The model of the tabbed upgrade panel. The game scope doesn't register it, so the shipped game never shows the panel.
class UpgradeManager final : public Owner, public IUpgradeManager, public IUpgradeManagerViewModel, public IDisposable {
public:
    UpgradeManager(IObjectResolver& resolver, CustomDI& customDI, IUIBinder& uiBinder,
                   UpgradeCharacterManager& upgradeCharacterManager);

    void Init() override;
    void Clear() override;
    void Dispose() override { Clear(); }

    std::vector<IProductZoneModel*> AvailableProductZones() const override;
    std::vector<IResourceSourceViewModel*> AvailableResourceSources() const override;
    IUpgradeCharacterModel& CharacterModel() const override;

    void UpdateAllData();
    // Passes itself along with the data type, so a listener can read the new lists straight from
    // the sender.
    void UpdateState(UpgradeDataType dataType) { UpdateStateEvent.Raise(*this, dataType); }
    void InitUpgradeCharacterManager();

private:
    IObjectResolver& _resolver;
    CustomDI& _customDI;
    IUIBinder& _uiBinder;
    UpgradeCharacterManager& _upgradeCharacterManager;
    // The three service pointers are borrowed, and are set only between Init and Clear.
    IStoreUpgradeInfo* _storeInfo = nullptr;
    IProductionManagerInfo* _productionManager = nullptr;
    IStatsService* _statsService = nullptr;
    // Set as the last step of Init; Clear does its work only when this is true.
    bool _isInit = false;
};

} // namespace fenceline
