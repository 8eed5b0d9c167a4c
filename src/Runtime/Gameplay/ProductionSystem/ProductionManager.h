/*
 * Holds the lists of a location's mines and machines and answers for them through three
 * interfaces: one to take the miners back, one for questions about production, one for the save.
 * Each list is kept by concrete type for the manager's own use and again by interface type for
 * callers. Init must run before SetData, which fills the lists.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManager.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/MinersManager.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

#include <optional>

namespace fenceline {

class ProductionMachine;
class ResourceSourceBase;
struct UpgradeItemBase;

/// The root of a location's production. The mines and the machines are its children; the order of the mines decides
/// which saved record is whose.
class ProductionManager final : public Component,
                                public IProductionManager,
                                public IProductionManagerInfo,
                                public IProductionDataWorker {
public:
    void Init(IObjectResolver& resolver);
    void Clear();
    // Needs Init to have run, as that creates the miners' manager; the same holds for AllMiners,
    // GetData, SetData and Clear.
    void ReclaimAllMiners() override { _minersManager->ReclaimAll(); }

    std::vector<IMiner*> AllMiners() const override { return _minersManager->AllMiners(); }
    // Hands out the member itself, so a later SetData changes what the caller sees and invalidates
    // its iterators.
    const std::vector<IResourceSource*>& AllMines() const override { return _sources; }
    const std::vector<IResourceSourceViewModel*>& AllMineViewModels() const override { return _viewModels; }
    const std::vector<IProductionConveyer*>& AllConveyers() const override { return _conveyers; }
    bool IsMineOpened(MineralResourceType type) const override;

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    ProductionData GetData() const override;
    void SetData(const ProductionData& data) override;

private:
    void InitMines(const std::vector<MineData>& saved);
    void InitMachines();
    void OnItemUpgrade(const UpgradeItemBase& item);

    IObjectResolver* _resolver = nullptr;
    // Optional because MinersManager takes the resolver by reference, and that is known only in
    // Init.
    std::optional<MinersManager> _minersManager;
    std::vector<ResourceSourceBase*> _mines;
    std::vector<ProductionMachine*> _productionMachines;
    // The same two lists, as others see them.
    std::vector<IResourceSource*> _sources;
    // Separate copies are needed, because a vector of derived pointers can't be read as a vector
    // of base pointers.
    std::vector<IResourceSourceViewModel*> _viewModels;
    std::vector<IProductionConveyer*> _conveyers;
    // True from Init until Clear, even before SetData has filled the lists.
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
