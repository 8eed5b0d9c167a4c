/*
 * Takes an order, if the seller has none, and gets its product from a craft table. One task looks
 * for a table, walks there and crafts, while OnUpdate may restart it at a table with finished
 * goods. Store events may make a seller who isn't working yet give the order back for more useful
 * work. Success leads to SellerProductSaleState, and giving up to SellerWaitState.
 */
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerOrderProcessingState.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerStates.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"

namespace fenceline {

void SellerOrderProcessingState::OnEnter() {
    IStoreInfo& store = _unit.Store();
    // An order can already be in hand from an earlier visit, for instance when a sale found no
    // product, and it is then carried on with.
    if (!_unit.IsHasProcessedOrder())
        _unit.TakeOrder(store.TryGetOrder());
    // The delay is needed: SellerWaitState comes straight back from its own entry while the store
    // has orders, so an immediate switch could bounce between the two states.
    if (!_unit.IsHasProcessedOrder())
        return StartProcess(WaitWithDelayAsync());

    // Subscribed only with an order in hand, because OnAddedProduct reads the ordered product
    // through it.
    _isWaitUpdateStoreState = true;
    store.UpdateOrderQueueEvent.Subscribe(this, [this] { OnNewRequest(); });
    store.AddedProductEvent.Subscribe(this, [this](IStoreInfo&, ProductType product) { OnAddedProduct(product); });
    StartProcess(CraftProductAsync(_cts.Renew()));
}

void SellerOrderProcessingState::OnUpdate() {
    if (!_targetTable || _targetTable->IsHasProducts() || _unit.IsWorking())
        return;
    // Moving is worth it only for goods that are ready. The old table is left before the new
    // search begins, so the seller doesn't hold two.
    if (const ICraftProductTable* other = FindFreeCraftTable(); other && other->IsHasProducts()) {
        LeaveTable();
        StartProcess(CraftProductAsync(_cts.Renew()));
    }
}

void SellerOrderProcessingState::OnExit() {
    _cts.Cancel();
    _targetTable = nullptr;
    if (std::exchange(_isWaitUpdateStoreState, false)) {
        _unit.Store().UpdateOrderQueueEvent.Unsubscribe(this);
        _unit.Store().AddedProductEvent.Unsubscribe(this);
    }
}

ProductType SellerOrderProcessingState::OrderedProduct() const { return _unit.GetProcessedOrder()->Product; }

Task<> SellerOrderProcessingState::WaitWithDelayAsync() {
    co_await Delay(POLL_INTERVAL);
    SwitchState<SellerWaitState>();
}

Task<> SellerOrderProcessingState::CraftProductAsync(CancellationToken token) {
    // A table whose machine still lacks resources sends the seller away empty-handed, so it asks until one doesn't.
    for (ProductAmount crafted; crafted.Count == 0;) {
        _targetTable = co_await FindFreeCraftTableAsync(token);
        _unit.MoveTo(_targetTable->SlotPosition(), _targetTable->MyOrigin());
        crafted = co_await _targetTable->CraftProduct(_unit, token);
    }
    _unit.TakeProcessOrder(*_unit.GetProcessedOrder());
    SwitchState<SellerProductSaleState>();
}

Task<ICraftProductTable*> SellerOrderProcessingState::FindFreeCraftTableAsync(CancellationToken token) const {
    // The wait yields no table, so the search is run again once it has succeeded.
    co_await WaitUntil([this] { return FindFreeCraftTable() != nullptr; }, token);
    co_return FindFreeCraftTable();
}

ICraftProductTable* SellerOrderProcessingState::FindFreeCraftTable() const {
    // Only a strictly larger stock replaces the best so far, so ties go to the earlier table:
    // stocks of 2, 5 and 5 pick the second. An empty table still qualifies, as the product can be
    // made there.
    ICraftProductTable* best = nullptr;
    for (ICraftProductTable* table : _unit.Store().CraftTables())
        if (table->IsFree() && table->Product() == OrderedProduct() &&
            (!best || table->FinishedProductCount() > best->FinishedProductCount()))
            best = table;
    return best;
}

void SellerOrderProcessingState::LeaveTable() {
    if (ICraftProductTable* table = std::exchange(_targetTable, nullptr))
        table->TryResetSeller(_unit);
}

void SellerOrderProcessingState::OnNewRequest() {
    // With all sellers on orders nobody is left for a customer who has yet to order.
    // SellerWaitState puts such requests first, so giving up here frees this seller for one.
    if (!_unit.IsWorking() && _unit.Store().AllSellersProcessingOrders())
        GiveUpOrder();
}

void SellerOrderProcessingState::OnAddedProduct(ProductType product) {
    const IStoreInfo& store = _unit.Store();
    const ProductType own = OrderedProduct();
    if (_unit.IsWorking() || product == own)
        return;
    const auto isOwn = [own](const ProductTime& craft) { return craft.Product == own; };
    const auto isAlternative = [&](const auto& order) {
        return order->Product != own && store.IsHasProduct(order->Product);
    };
    // Both must hold: the seller's own product isn't among the available crafted ones, and a
    // queued order for another product can be met from stock. A seller waiting for A gives up when
    // B arrives and an order for B is queued, but not if A is available too.
    if (std::ranges::none_of(store.AvailableCraftedProducts(), isOwn) &&
        std::ranges::any_of(store.ClientOrders(), isAlternative))
        GiveUpOrder();
}

void SellerOrderProcessingState::GiveUpOrder() {
    LeaveTable();
    // The order is handed back before it is reset, since afterwards the seller no longer has it to
    // return.
    _unit.Store().ReturnOrderToQueue(_unit.TryGetMyCurrentProcessedOrder());
    _unit.ResetProcessedOrder();
    SwitchState<SellerWaitState>();
}

} // namespace fenceline
