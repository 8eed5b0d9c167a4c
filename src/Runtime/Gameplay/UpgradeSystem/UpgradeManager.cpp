/*
 * Turns changes in the store, production and currency into UpdateState calls tagged with the kind
 * of data that changed, and lists the zones and mines open to upgrades. Init finds the services,
 * subscribes and sends a first full update; Clear drops the subscriptions and pointers. Outside
 * that span the two list getters answer with an empty list.
 */
#include "Runtime/Gameplay/UpgradeSystem/UpgradeManager.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterManager.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"

namespace fenceline {

UpgradeManager::UpgradeManager(IObjectResolver& resolver, CustomDI& customDI, IUIBinder& uiBinder,
                               UpgradeCharacterManager& upgradeCharacterManager)
    : _resolver(resolver), _customDI(customDI), _uiBinder(uiBinder), _upgradeCharacterManager(upgradeCharacterManager) {
}

void UpgradeManager::Init() {
    // Builds a handler that remembers its data type, so each event below refreshes only the data
    // it touches.
    const auto announce = [this](UpgradeDataType dataType) { return [this, dataType] { UpdateState(dataType); }; };

    _storeInfo = _customDI.Resolve<IStoreUpgradeInfo>();
    _storeInfo->UpgradeEnvironmentEvent.Subscribe(this, announce(UpgradeDataType::STORE));
    _storeInfo->BuySellerEvent.Subscribe(this, announce(UpgradeDataType::CHARACTER));
    _storeInfo->OpenRunTableEvent.Subscribe(this, announce(UpgradeDataType::STORE));
    InitUpgradeCharacterManager();

    _productionManager = _customDI.Resolve<IProductionManagerInfo>();
    _productionManager->UpgradeProductionProcessEvent.Subscribe(this, announce(UpgradeDataType::MINING));

    _statsService = &_resolver.Resolve<IStatsService>();
    // The balance decides what is affordable in the store, the mines and the characters alike, so
    // a change to it refreshes all three.
    _statsService->ChangeCurrencyAmountEvent.Subscribe(this, &UpgradeManager::UpdateAllData);

    // Bound before the first update, so a listener added during the binding hears it.
    _uiBinder.BindUpgradeManagerWithUI(*this);
    UpdateAllData();
    _isInit = true;
}

void UpgradeManager::Clear() {
    // A second Clear, or one with no Init before it, stops here, where the pointers below would be
    // null. Dispose also comes through here.
    if (!std::exchange(_isInit, false))
        return;
    _storeInfo->UpgradeEnvironmentEvent.Unsubscribe(this);
    _storeInfo->BuySellerEvent.Unsubscribe(this);
    _storeInfo->OpenRunTableEvent.Unsubscribe(this);
    _productionManager->UpgradeProductionProcessEvent.Unsubscribe(this);
    _statsService->ChangeCurrencyAmountEvent.Unsubscribe(this);
    _storeInfo = nullptr;
    _productionManager = nullptr;
    _statsService = nullptr;
}

std::vector<IProductZoneModel*> UpgradeManager::AvailableProductZones() const {
    if (!_storeInfo)
        return {};
    std::vector<IProductZoneModel*> zones = _storeInfo->ProductZoneModels();
    // Filters the local vector only. A zone that is open but has no active table is left out too.
    std::erase_if(zones, [](const IProductZoneModel* zone) { return !zone->IsOpened() || !zone->IsHasActiveTables(); });
    return zones;
}

std::vector<IResourceSourceViewModel*> UpgradeManager::AvailableResourceSources() const {
    if (!_productionManager)
        return {};
    std::vector<IResourceSourceViewModel*> mines = _productionManager->AllMineViewModels();
    std::erase_if(mines, [](const IResourceSourceViewModel* mine) { return !mine->IsOpened(); });
    return mines;
}

IUpgradeCharacterModel& UpgradeManager::CharacterModel() const { return _upgradeCharacterManager; }

void UpgradeManager::UpdateAllData() {
    UpdateState(UpgradeDataType::STORE);
    UpdateState(UpgradeDataType::MINING);
    UpdateState(UpgradeDataType::CHARACTER);
}

void UpgradeManager::InitUpgradeCharacterManager() { _upgradeCharacterManager.Init(); }

} // namespace fenceline
