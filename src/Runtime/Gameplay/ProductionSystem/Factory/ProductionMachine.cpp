/*
 * Runs a machine from ordered resources to finished products. Each delivered unit rides the
 * conveyor point by point into storage, and a full recipe there starts a task that waits for the
 * seller's go-ahead and then turns stock into a queued craft. The frame update moves the conveyor
 * and counts down the front craft, whose product waits for room on the table before further orders
 * are considered. Two tallies, stock and units under order, decide how much may still be ordered.
 * Init must come before Prepare, and Prepare before Run, since each uses what the one before has
 * stored.
 */
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionMachine.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/ProductionTags.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineView.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/IProductionOrderHub.h"
#include "Runtime/Gameplay/ProductionSystem/Orders/ResourceOrder.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSource.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResource.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/VFX/ObjectHighlighter.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"
#include "Runtime/Services/Entities/IUpdateService.h"

namespace fenceline {

namespace {

constexpr float POLL_TIME = 0.1f;
constexpr float TOSS_HEIGHT = 2;
constexpr float TOSS_TIME = 0.6f;

// A resource the list does not hold is ignored, and a negative count takes away with no floor at
// zero.
void Add(ResourceAmounts& amounts, MineralResourceType resource, int count) {
    if (const auto entry = std::ranges::find(amounts, resource, &ResourceAmount::Resource); entry != amounts.end())
        entry->Amount += count;
}

} // namespace

void ProductionMachine::OnCreate() {
    for (const ConveyerLinePointTag* point : Object().FindAllInChildren<ConveyerLinePointTag>())
        _points.push_back(&point->GetTransform());
    _collider = &Object().GetComponent<BoxCollider>();
    _collider->SetEnabled(false);
    _view = &Object().GetComponent<ProductionMachineView>();
    _view->Init();
    _view->Hide();
    _highlighters = Object().FindAllInChildren<MeshRendererHighlighter>(Search::IncludeInactive);
}

void ProductionMachine::Init(IObjectResolver& resolver, IProductionManagerInfo& productionInfo) {
    _resolver = &resolver;
    _productionInfo = &productionInfo;
    productionInfo.ResourceSourceOpenEvent.Subscribe(this, &ProductionMachine::OnChangeProductionProcess);
    resolver.Resolve<IUpdateService>().AddUpdate(*this);
    _localBoosterService = &resolver.Resolve<ILocalBoosterService>();
    _localBoosterService->Register(*this);
    _orderHub = &resolver.Resolve<IProductionOrderHub>();
}

void ProductionMachine::Prepare(ICraftProductTable& productTable) {
    _productTable = &productTable;
    _requiredResource = productTable.GetResourcesForManufacturingProduct(productTable.Product());
    _resourceStorage = _requiredResource;
    // The amounts are zeroed but the entries stay, because Add only changes resources that are
    // already listed.
    for (ResourceAmount& stock : _resourceStorage)
        stock.Amount = 0;
    _expectedResourcesUnderOrder = _resourceStorage;
    _resolver->Resolve<IUIBinder>().BindProductionMachineWithView(*this);
}

// Stop leaves _isStarted set, so a later Run returns at once.
void ProductionMachine::Run(bool /*isRunImmediately*/) {
    if (_isStarted)
        return;
    // Set before TryRunProcess, so listeners to the events raised there already see missing stock
    // and not closed mines.
    _isRunning = true;
    _view->Show(_productTable->MyOrigin());
    TryRunProcess();
}

void ProductionMachine::TryRunProcess() {
    _collider->SetEnabled(true);
    _isStarted = true;
    OnChangeProductionProcess();
    // Stop cancels this source, which also ends the waits of the crafting tasks that take its
    // token later.
    StartTask(GenerateFirstOrdersAsync(_runCts.Renew()));
    OnRunningEvent.Raise(*this);
}

void ProductionMachine::Stop() {
    _isRunning = false;
    _runCts.Cancel();
}

int ProductionMachine::InstanceID() const { return Object().Id(); }

void ProductionMachine::OnUpdate() {
    if (!_isRunning)
        return;
    MoveConveyer();
    CraftProductProcess();
}

// Ordering.

void ProductionMachine::OnChangeProductionProcess() {
    CheckRequiredResourceSource();
    OnUpdateRequiredResourceState();
}

// The flag is only ever raised; a list that fills up again later does not clear it.
void ProductionMachine::CheckRequiredResourceSource() {
    if (RequiredResourceSourceForStart().empty())
        _isProductionLineComplete = true;
}

std::vector<MineralResourceType> ProductionMachine::RequiredResourceSourceForStart() const {
    std::vector<MineralResourceType> missing;
    if (_isRunning) {
        // Any stock above zero counts as present: with 1 in store and 3 needed, the resource is
        // not listed.
        for (const ResourceAmount& stock : _resourceStorage)
            if (stock.Amount <= 0)
                missing.push_back(stock.Resource);
    } else {
        for (const IResourceSource* mine : _productionInfo->AllMines())
            if (!mine->IsOpened() && RequiredResourceCountForProduction(mine->ResourceType()) > 0)
                missing.push_back(mine->ResourceType());
    }
    return missing;
}

bool ProductionMachine::IsAllRequiredResourceSourceAvailable() const {
    return std::ranges::all_of(
        _requiredResource, [this](const ResourceAmount& need) { return _productionInfo->IsMineOpened(need.Resource); });
}

Task<> ProductionMachine::GenerateFirstOrdersAsync(CancellationToken token) {
    while (!IsAllRequiredResourceSourceAvailable())
        co_await Delay(POLL_TIME, token);

    // The bound is inclusive, for one recipe to work on plus those ordered ahead, so a space of 2
    // places three orders.
    for (int order = 0; order <= AdditionalResourceSpace(); ++order)
        CreateNextProductionOrder();
}

void ProductionMachine::TryGenerateNextOrders() {
    const bool isRoomForRecipe = std::ranges::all_of(_requiredResource, [this](const ResourceAmount& need) {
        const int taken = AmountOf(_expectedResourcesUnderOrder, need.Resource) + GetResourceByType(need.Resource);
        // Units on order count as taken. With a need of 3 and a space of 1 the limit is 6: 3 taken
        // leaves 3 and allows an order, 4 taken leaves 2 and does not. One resource without room
        // holds back the whole recipe.
        return need.Amount * (AdditionalResourceSpace() + 1) - taken >= need.Amount;
    });
    if (isRoomForRecipe)
        CreateNextProductionOrder();
}

void ProductionMachine::CreateNextProductionOrder() {
    // Booked before the hub gets the order, so the next room check counts these units as taken.
    for (const ResourceAmount& need : _requiredResource)
        Add(_expectedResourcesUnderOrder, need.Resource, need.Amount);
    _orderHub->TryAddOrder(std::make_shared<ResourceOrder>(*this, _requiredResource));
}

// The conveyor and the storage.

void ProductionMachine::AddResource(MineralResource& resource) {
    // Stamped when the toss begins, not when the unit reaches storage.
    _lastAddAnyResourceTime = static_cast<float>(Time::Now());

    Transform& item = resource.GetTransform();
    // With the last point as parent, a local target of zero is that point itself.
    item.SetParent(_points.back());
    Tweens::LocalJump(item, {}, TOSS_HEIGHT, 1, TOSS_TIME);
    // Both tweens last TOSS_TIME, so the end of the rotation also marks the landing, and only then
    // does the conveyor take over. The resource is captured by reference and must outlive the
    // toss.
    Tweens::LocalRotate(item, {}, TOSS_TIME).OnComplete([this, &resource] {
        ConveyerMoveProcess& move = _moveProcessCollection.emplace_back(&resource);
        for (const Transform* point : _points)
            move.Points.push_back(point->Position());
    });
}

void ProductionMachine::MoveConveyer() {
    for (ConveyerMoveProcess& move : _moveProcessCollection) {
        const float step = Time::DeltaTime() * CalculateSpeedWithBoosters(ConveyerSpeed());
        const Vector3 position = MoveTowards(move.Resource->MyPosition(), move.Points.back(), step);
        move.Resource->SetPosition(position);
        // This compares the value MoveTowards returned, which equals the target on arrival. At
        // most one point is passed per frame, and the rest of the step is dropped.
        if (position != move.Points.back())
            continue;

        move.Points.pop_back();
        if (move.Points.empty()) {
            AddResourceToStorage(move.Resource->Type());
            move.Resource->Reclaim();
        }
    }
    // Erased after the loop, since removing an entry inside it would upset the iteration. Every
    // move left over still has a point to head for, which back() above relies on.
    std::erase_if(_moveProcessCollection, [](const ConveyerMoveProcess& move) { return move.Points.empty(); });
}

// The unit passes from the on-order tally to stock, so their sum, and with it the room for orders,
// stays the same. Each unit that arrives while a full recipe is in stock starts another task: for
// a recipe of 2, the third unit does so too if nothing was crafted in between.
void ProductionMachine::AddResourceToStorage(MineralResourceType type) {
    Add(_resourceStorage, type, 1);
    Add(_expectedResourcesUnderOrder, type, -1);
    OnUpdateRequiredResourceState();
    if (IsCanStartProductionProcess())
        StartTask(StartCreatedProductProcessAsync(_runCts.Token()));
}

bool ProductionMachine::IsCanStartProductionProcess() const {
    return std::ranges::all_of(_requiredResource, [this](const ResourceAmount& need) {
        return GetResourceByType(need.Resource) >= need.Amount;
    });
}

// Crafting.

void ProductionMachine::OnEnableCreateProcess() { _goAhead = GoAhead::Owed; }

Task<> ProductionMachine::StartCreatedProductProcessAsync(CancellationToken token) {
    // A seller who is still owed a craft will not ask a second time, so this recipe is his.
    const bool isSellerWaiting = _goAhead == GoAhead::Owed && _productTable->TargetSeller();
    if (!isSellerWaiting) {
        // Cleared before the event, so that a go-ahead given inside a handler survives and the
        // wait below is skipped.
        _goAhead = GoAhead::None;
        WaitStartProcessEvent.Raise(*this);
    }
    while (_goAhead == GoAhead::None)
        co_await Delay(POLL_TIME, token);

    TryGenerateNextOrders();
    TryQueueCraft();
    OnUpdateRequiredResourceState();
}

void ProductionMachine::TryQueueCraft() {
    // Checked again here because another pending start may have used the stock during the wait.
    if (!IsCanStartProductionProcess())
        return;
    for (const ResourceAmount& need : _requiredResource)
        Add(_resourceStorage, need.Resource, -need.Amount);
    // Honoured no longer counts as a waiting seller, so the next full recipe is announced afresh.
    if (_goAhead == GoAhead::Owed)
        _goAhead = GoAhead::Honoured;

    AddResourceToProduction();
}

void ProductionMachine::AddResourceToProduction() {
    _view->PlayAnimationWork();
    // Read once per craft, so a later change at the table does not touch crafts already queued.
    const float craftTime = _productTable->CraftTime();
    _productionProcesses.push_back({.Product = MyProduct(), .FullTime = craftTime, .Timer = craftTime});
}

void ProductionMachine::CraftProductProcess() {
    if (IsWorking()) {
        ProductionProcess& craft = _productionProcesses.front();
        // The boost speeds the countdown and leaves FullTime alone, so progress still runs from 0
        // to 1. With a FullTime of 4 and a Timer of 1 it is 0.75.
        craft.Timer -= Time::DeltaTime() * CalculateSpeedWithBoosters(1);
        if (craft.Timer > 0) {
            _currentProductProgress = 1 - craft.Timer / craft.FullTime;
        } else {
            _productionProcesses.pop_front();
            _currentProductProgress = 0;
            // Counted at once, even if the table has no room for it yet.
            ++_finishedProductAmount;
            // The animation carries on from one queued craft to the next and stops when the queue
            // is empty.
            if (!IsWorking()) {
                _view->StopAnimationWork();
                OnUpdateRequiredResourceState();
            }
            StartTask(AddProductOnStorageAsync(_runCts.Token()));
            CompletedProductEvent.Raise(*this);
        }
    }
    // Raised on idle frames too, as long as the machine runs.
    OnUpdateState();
}

// Each finished craft has its own task, so crafting goes on while earlier products wait for room.
Task<> ProductionMachine::AddProductOnStorageAsync(CancellationToken token) {
    while (!_productTable->IsHasSpaceForProducts())
        co_await Delay(POLL_TIME, token);

    _productTable->AddProduct();
    if (!IsWorking())
        TryQueueCraft();
    TryGenerateNextOrders();
}

bool ProductionMachine::TryGetProduct() {
    if (_finishedProductAmount <= 0)
        return false;
    --_finishedProductAmount;
    return true;
}

// The booster value is a factor: at 2, a craft of 4 seconds takes 2.
float ProductionMachine::CalculateSpeedWithBoosters(float baseSpeed) const {
    return _isBoosterActive ? baseSpeed * _localBoosterService->GetBoosterValue(BoosterType()) : baseSpeed;
}

// What others read.

std::vector<MineralResourceType> ProductionMachine::ProcessedResources() const {
    std::vector<MineralResourceType> resources;
    for (const ResourceAmount& need : _requiredResource)
        resources.push_back(need.Resource);
    return resources;
}

int ProductionMachine::GetResourceByType(MineralResourceType targetResource) const {
    return AmountOf(_resourceStorage, targetResource);
}

int ProductionMachine::RequiredResourceCountForProduction(MineralResourceType resource) const {
    return AmountOf(_requiredResource, resource);
}

// Zero before Prepare and for a negative table value, so the order limit is never below one
// recipe.
int ProductionMachine::AdditionalResourceSpace() const {
    return _productTable ? std::max(_productTable->MachineAdditionalResourceSpace(), 0) : 0;
}

// Before Prepare the list has no entries and counts as empty.
bool ProductionMachine::IsStorageEmpty() const {
    return std::ranges::all_of(_resourceStorage, [](const ResourceAmount& stock) { return stock.Amount <= 0; });
}

ProductType ProductionMachine::MyProduct() const { return _productTable->Product(); }

float ProductionMachine::LevelProgress() const { return _productTable->LevelProgress(); }

} // namespace fenceline
