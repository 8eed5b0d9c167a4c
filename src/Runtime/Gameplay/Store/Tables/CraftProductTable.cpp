#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Core/Waits.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Characters/ISeller.h"
#include "Runtime/Gameplay/Items/IProductView.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionMachine.h"
#include "Runtime/Gameplay/Store/StationReach.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTableView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void CraftProductTable::OnCreate() {
    _authored.obstacle->SetEnabled(false);
    _view = &Object().GetComponent<CraftProductTableView>();
    _view->StartOpenProcessEvent.Subscribe(this, [this] {
        if (!IsOpened())
            _state = State::StartOpening;
        StartOpenProcessEvent.Raise(*this);
    });
    _view->OpenEvent.Subscribe(this, [this] {
        _isStartMachineImmediately = false;
        OpenEvent.Raise(*this);
    });
}

void CraftProductTable::Init(IProductZone& zone, IObjectResolver& resolver, IProductionMachine& productionMachine) {
    _zone = &zone;
    _resolver = &resolver;
    _productionMachine = &productionMachine;
    productionMachine.WaitStartProcessEvent.Subscribe(this, &CraftProductTable::OnMachineReadyToCraft);
    productionMachine.Prepare(*this);
    _view->Init(resolver);
    resolver.Resolve<IUIBinder>().BindCraftTableWithUI(*this);
}

void CraftProductTable::Active() {
    if (IsOpened())
        return;
    Show(State::Active);
    _authored.obstacle->SetEnabled(true);
    _productionMachine->Run(_isStartMachineImmediately);
    UpdateState();
}

void CraftProductTable::Show(State state) {
    _state = state;
    _view->SetState(state);
}

bool CraftProductTable::IsMyMachineWork() const { return _productionMachine && _productionMachine->IsStarted(); }

void CraftProductTable::OnMachineReadyToCraft() {
    // Stamped when the table starts to wait, not when it was built, so that the seller goes to the table that has
    // waited longest: with the build time, the oldest zone would always be served first and a newer one could wait
    // for ever. A second announcement must not send the table to the back of the line.
    if (!std::exchange(_isReadyToCraft, true))
        _startWaitingDate = Time::Now();
    WaitCraftProductEvent.Raise(*this);
}

Task<ProductAmount> CraftProductTable::CraftProduct(ISeller& seller, CancellationToken token) {
    _currentSeller = &seller;
    // A cancelled hand-over lets go a little later, when the next one may hold the table already.
    const ScopeGuard release{[this, handOver = ++_handOverCount] {
        if (handOver == _handOverCount)
            ResetCurrentSeller();
    }};
    if (!_isReadyToCraft)
        co_return ProductAmount{ProductType::Gun, 0};

    const auto isSellerHere = [&] { return IsNearPoint(seller, SlotPosition()); };
    co_await WaitUntil(isSellerHere, token);
    _productionMachine->OnEnableCreateProcess();
    _isReadyToCraft = false;

    co_await WaitUntil([this] { return IsHasProducts(); }, token);
    {
        ReserveProduct();
        const ScopeGuard reservation{[this] { ResetReserveProduct(); }};
        co_await WaitUntil(isSellerHere, token);
    }

    ResetCurrentSeller();
    GetProduct();
    co_return ProductAmount{Product(), 1};
}

void CraftProductTable::TryResetSeller(ISeller& seller) {
    if (_currentSeller == &seller)
        ResetCurrentSeller();
}

void CraftProductTable::AddProduct() {
    IProductView& item =
        _resolver->Resolve<IItemGenerator>().CreateProduct(Product(), _productionMachine->MyPosition());
    item.JumpTo(SlotPosition(), _authored.point->Rotation(), [this, &item] {
        ++_finishedProductCount;
        _lastAddProductDate = Time::Now();
        AddProductEvent.Raise(*this);
        UpdateState();
        item.Reclaim();
    });
}

void CraftProductTable::GetProduct() {
    --_finishedProductCount;
    UpdateState();
}

} // namespace fenceline
