/*
 * Ties a location's mines, machines and miners together and moves their state to and from the
 * save. Init creates the miners' manager and registers this object with the services; SetData then
 * finds the mines and machines among the children and sets them up. Mine events are passed on as
 * this object's own events with the resource type added, and bought miners go to the miners'
 * manager.
 */
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"

#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemBase.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"

namespace fenceline {

void ProductionManager::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    // Built before this object is registered anywhere, since GetData and SetData both use it.
    _minersManager.emplace(resolver, *this);
    resolver.Resolve<ILocationDataService>().RegisterProductionDataWorker(*this);
    resolver.Resolve<IUpgradeItemService>().UpgradeProcessSuccessEvent.Subscribe(
        this, [this](auto&, const UpgradeItemBase& item) { OnItemUpgrade(item); });

    auto& registry = resolver.Resolve<CustomDI>();
    registry.Register<IProductionManagerInfo>(*this);
    registry.Register<IProductionManager>(*this);
    _isActiveSynchronization = true;
}

void ProductionManager::Clear() {
    _isActiveSynchronization = false;
    for (ProductionMachine* machine : _productionMachines)
        machine->Stop();
    _minersManager->Dispose();
}

bool ProductionManager::IsMineOpened(MineralResourceType type) const {
    // The first mine of the type decides, even if a later one of the same type is open.
    const auto mine = std::ranges::find(_sources, type, &IResourceSource::ResourceType);
    return mine != _sources.end() && (*mine)->IsOpened();
}

ProductionData ProductionManager::GetData() const {
    ProductionData data;
    // Saved in the order of _mines, because InitMines hands record i to mine i.
    for (const ResourceSourceBase* mine : _mines)
        data.Mines.push_back(mine->GetStateData());
    data.Miner = _minersManager->GetData();
    return data;
}

void ProductionManager::SetData(const ProductionData& data) {
    // Mines come first: the machines receive this manager in their Init and can ask it about the
    // mines, and the miners' row starts from the mines' mean position. Mines at x = 0 and x = 6
    // give 3.
    InitMines(data.Mines);
    InitMachines();

    Vector3 sum;
    for (const ResourceSourceBase* mine : _mines)
        sum += mine->MyPosition();
    _minersManager->SetData(data.Miner, sum / static_cast<float>(_mines.size()));
}

void ProductionManager::InitMines(const std::vector<MineData>& saved) {
    _mines = Object().FindAllInChildren<ResourceSourceBase>();
    _sources.assign(_mines.begin(), _mines.end());
    _viewModels.assign(_mines.begin(), _mines.end());

    // Records of another layout can't be matched to these mines.
    const bool isRestored = saved.size() == _mines.size();
    // All or nothing: 4 records for 5 mines give each of the five a default MineData.
    for (std::size_t i = 0; i < _mines.size(); ++i)
        _mines[i]->Init(*_resolver, isRestored ? saved[i] : MineData{});

    for (ResourceSourceBase* mine : _mines) {
        const MineralResourceType type = mine->ResourceType();
        mine->SelectMineEvent.Subscribe(this, [this, mine] { HideOtherMenus(_mines, *mine); });
        mine->OnOpenEvent.Subscribe(this, [this, type] { ResourceSourceOpenEvent.Raise(*this, type); });
        mine->LevelUpEvent.Subscribe(this, [this, type] { UpgradeProductionProcessEvent.Raise(*this, type); });
    }
}

void ProductionManager::InitMachines() {
    _productionMachines = Object().FindAllInChildren<ProductionMachine>();
    // Filled before the first machine's Init, so AllConveyers is already complete if a machine
    // asks for it there.
    _conveyers.assign(_productionMachines.begin(), _productionMachines.end());
    for (ProductionMachine* machine : _productionMachines)
        machine->Init(*_resolver, *this);
}

void ProductionManager::OnItemUpgrade(const UpgradeItemBase& item) {
    // Other upgrades are ignored here. A Value of 2 brings two boxes.
    if (item.ItemType() == UpgradeItemType::BUY_MINER)
        _minersManager->SpawnNextMiner(RoundToInt(item.Value));
}

} // namespace fenceline
