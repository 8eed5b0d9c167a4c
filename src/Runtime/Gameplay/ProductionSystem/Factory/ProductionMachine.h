#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionConveyer.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionMachine.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionMachineViewModel.h"
#include "Runtime/Services/Boosters/ILocalBoosterEntity.h"
#include "Runtime/Services/Entities/ITickEntity.h"

#include <deque>

namespace fenceline {

class Collider;
class ILocalBoosterService;
class IProductionManagerInfo;
class IProductionOrderHub;
class MeshRendererHighlighter;
class ProductionMachineView;

/// Turns resources into one kind of product: it orders a recipe, takes the miners' deliveries into storage, crafts
/// when a seller has come to its table, and throws the product onto that table.
/// Its object has a box collider, a `ProductionMachineView` and at least one `ConveyerLinePointTag` below it.
class ProductionMachine final : public Component,
                                public IProductionConveyer,
                                public IProductionMachine,
                                public IProductionMachineViewModel,
                                public ITickEntity,
                                public ILocalBoosterEntity {
public:
    /// World units per second.
    static constexpr float ConveyerSpeed() { return 0.01f; }

    explicit ProductionMachine(Transform& widgetPoint) : _widgetPoint(widgetPoint) {}

    void Init(IObjectResolver& resolver, IProductionManagerInfo& productionInfo);
    void Prepare(ICraftProductTable& productTable) override;
    void Run(bool isRunImmediately) override;
    /// For good. What is in storage, queued or ordered stays as it is.
    void Stop();
    bool IsStarted() const override { return _isStarted; }

    int InstanceID() const override;
    void OnUpdate() override;

    // Resources.
    void AddResource(MineralResource& resource) override;
    std::vector<MineralResourceType> ProcessedResources() const override;
    std::vector<MineralResourceType> RequiredResourceSourceForStart() const override;
    const ResourceAmounts& ResourceOnStorage() const override { return _resourceStorage; }
    int GetResourceByType(MineralResourceType targetResource) const override;
    int RequiredResourceCountForProduction(MineralResourceType resource) const;
    /// Recipes that it orders ahead.
    int AdditionalResourceSpace() const;
    bool IsStorageEmpty() const override;
    bool IsProductionLineComplete() const override { return _isProductionLineComplete; }
    float LastAddAnyResourceTime() const override { return _lastAddAnyResourceTime; }

    // Crafts.
    void OnEnableCreateProcess() override;
    ProductType MyProduct() const override;
    float LevelProgress() const override;
    bool IsWorking() const override { return !_productionProcesses.empty(); }
    int ProcessedResourceAmount() const override { return static_cast<int>(_productionProcesses.size()); }
    float CurrentProductProgress() const override { return _currentProductProgress; }
    /// -1 when idle.
    float CurrentProductRemainingCraftTime() const { return IsWorking() ? _productionProcesses.front().Timer : -1; }
    int FinishedProductAmount() const override { return _finishedProductAmount; }
    bool TryGetProduct() override;

    // Places.
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    Vector3 WidgetPoint() const override { return _widgetPoint.Position(); }
    Vector3 StartConveyerPoint() const override { return _points.back()->Position() - FORWARD * 0.2f; }
    Vector3 MinerSpawnPoint() const { return StartConveyerPoint() - FORWARD * 2.0f; }

    // The speed-up.
    LocalBoosterType BoosterType() const override { return LocalBoosterType::MANUFACTURED_SPEED_UP; }
    bool IsActiveBooster() const override { return _isBoosterActive; }
    void ActivateLocalBooster() override { _isBoosterActive = true; }
    void DeactivateLocalBooster() override { _isBoosterActive = false; }

    /// Those of its model, inactive ones too. Nothing lights them: the machine shows its speed-up by its pace.
    const std::vector<MeshRendererHighlighter*>& Highlighters() const { return _highlighters; }

    void OnUpdateState() { OnStateUpdateEvent.Raise(*this); }
    void OnUpdateRequiredResourceState() { OnChangeRequiredResourceSourceEvent.Raise(*this); }

    Event<ProductionMachine&> OnRunningEvent;
    Event<ProductionMachine&> CompletedProductEvent;

private:
    /// One queued craft. Times are seconds.
    struct ProductionProcess {
        ProductType Product;
        float FullTime;
        float Timer;
    };

    /// One resource on the conveyor.
    struct ConveyerMoveProcess {
        MineralResource* Resource;
        std::vector<Vector3> Points; ///< Still to reach; it is heading for the last.
    };

    /// The seller's permission to craft. It stands until the machine next announces a full recipe.
    enum class GoAhead {
        None,
        Owed,    ///< Given, and no craft has been queued for it.
        Honoured ///< It still lets the other pending starts through.
    };

    void OnCreate() override;

    void TryRunProcess();
    void OnChangeProductionProcess();
    void CheckRequiredResourceSource();
    bool IsAllRequiredResourceSourceAvailable() const;
    Task<> GenerateFirstOrdersAsync(CancellationToken token);
    void TryGenerateNextOrders();
    void CreateNextProductionOrder();

    void MoveConveyer();
    void AddResourceToStorage(MineralResourceType type);
    bool IsCanStartProductionProcess() const;
    Task<> StartCreatedProductProcessAsync(CancellationToken token);
    void TryQueueCraft();
    void AddResourceToProduction();
    void CraftProductProcess();
    Task<> AddProductOnStorageAsync(CancellationToken token);
    float CalculateSpeedWithBoosters(float baseSpeed) const;

    Transform& _widgetPoint;
    std::vector<Transform*> _points;
    std::vector<MeshRendererHighlighter*> _highlighters;
    Collider* _collider = nullptr;
    ProductionMachineView* _view = nullptr;

    IObjectResolver* _resolver = nullptr;
    IProductionManagerInfo* _productionInfo = nullptr;
    IProductionOrderHub* _orderHub = nullptr;
    ILocalBoosterService* _localBoosterService = nullptr;
    ICraftProductTable* _productTable = nullptr;

    // These three list the recipe's resources, in its order.
    ResourceAmounts _requiredResource;
    ResourceAmounts _resourceStorage;
    ResourceAmounts _expectedResourcesUnderOrder;

    std::vector<ConveyerMoveProcess> _moveProcessCollection;
    std::deque<ProductionProcess> _productionProcesses;
    CancellationSource _runCts;
    GoAhead _goAhead = GoAhead::None;
    float _lastAddAnyResourceTime = 0;
    float _currentProductProgress = 0;
    int _finishedProductAmount = 0;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isBoosterActive = false;
    bool _isProductionLineComplete = false;
};

} // namespace fenceline
