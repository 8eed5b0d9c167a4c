/*
 * Covers the seller's dealings at the counter: waiting for work, receiving a customer's order and
 * selling the product. SellerWaitState chooses between a new request and an order to process, and
 * listens to the store while there is neither. The order in the seller's hands links the states:
 * it names the slot where the sale takes place, and it is reset once sold or once the customer is
 * gone.
 */
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerStates.h"

#include "Runtime/Gameplay/Characters/FSM/Seller/SellerOrderProcessingState.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"

namespace fenceline {
namespace {

/// How near the seller's point of a slot another seller is in the way.
constexpr float CROWDING_RADIUS = 0.5f;

} // namespace

void SellerWaitState::OnEnter() {
    _unit.StopMove();
    _unit.SetNormalAvoidancePtiority();
    // Tried before subscribing because a successful try has already run OnExit; a subscription
    // made after that would outlive the visit.
    if (TryStartWork())
        return;
    _isWaitUpdateStoreState = true;
    _unit.Store().UpdateOrderQueueEvent.Subscribe(this, [this] { TryStartWork(); });
}

void SellerWaitState::OnExit() {
    if (std::exchange(_isWaitUpdateStoreState, false))
        _unit.Store().UpdateOrderQueueEvent.Unsubscribe(this);
}

bool SellerWaitState::TryStartWork() {
    if (_unit.Store().IsHasRequests())
        SwitchState<SellerReceiveOrderState>();
    else if (_unit.IsHasProcessedOrder() || _unit.Store().IsHasOrders())
        SwitchState<SellerOrderProcessingState>();
    else
        return false;
    return true;
}

void SellerReceiveOrderState::OnEnter() {
    IOrderSlot* slot = _unit.Store().TryGetRequest(_unit.GetTransform().Position());
    // The request seen by SellerWaitState may no longer be there to take, so the seller goes back
    // to choosing.
    if (!slot)
        return SwitchState<SellerWaitState>();
    _unit.SetHightAvoidancePtiority();
    if (ISeller* other = _unit.DetectOtherSellerInPosition(slot->SellerTargetPoint(), CROWDING_RADIUS))
        other->ReceiveMsg(_unit.Object(), Seller::MOVE_ASIDE);
    StartProcess(ReceiveOrderAsync(*slot));
}

Task<> SellerReceiveOrderState::ReceiveOrderAsync(IOrderSlot& slot) {
    _unit.MoveTo(slot.SellerTargetPoint(), slot.Origin());
    co_await slot.ReceiveOrderAsync(_unit, _unit.ReceiveOrderTime(), Visit());
    SwitchState<SellerWaitState>();
}

void SellerProductSaleState::OnEnter() {
    // Refers to the slot and not to the order, so it can still be asked after the reset below.
    IOrderSlot& slot = *_unit.GetProcessedOrder()->Slot;
    if (!slot.IsHasCustomer())
        _unit.ResetProcessedOrder(); // Or it would go on fetching for nobody.
    // Without a product but with a customer, the order is kept, and SellerWaitState sends the
    // seller to fetch again.
    if (!slot.IsHasCustomer() || !_unit.IsHasCraftedProduct())
        return Wait();
    _unit.SetHightAvoidancePtiority();
    StartProcess(SaleProductAsync(slot));
}

Task<> SellerProductSaleState::SaleProductAsync(IOrderSlot& slot) {
    _unit.MoveTo(slot.SellerTargetPoint(), slot.Origin());
    co_await slot.SellProductAsync(_unit, _unit.PurchaseProductTime(), 1, Visit());
    // Must come before the switch, or SellerWaitState would see the order and have it processed a
    // second time.
    _unit.ResetProcessedOrder();
    Wait();
}

void SellerProductSaleState::Wait() {
    // Leftover goods are dropped on each way out, so the next job starts empty-handed.
    if (_unit.IsHasCraftedProduct())
        _unit.ResetProduct();
    SwitchState<SellerWaitState>();
}

} // namespace fenceline
