/*
 * Leads one customer through a slot, from arrival to a completed order, while two more coroutines
 * bring a seller to take the order and to hand over goods. They meet through the slot's state,
 * which the customer's coroutine waits on. A customer can be lost during any wait, so each
 * coroutine checks for that before it goes on.
 */
#include "Runtime/Gameplay/Store/Customers/CustomerSlot.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/ICustomer.h"
#include "Runtime/Gameplay/Characters/ISeller.h"
#include "Runtime/Gameplay/Store/Customers/ProcessedOrder.h"
#include "Runtime/Gameplay/Store/StationReach.h"

namespace fenceline {

Task<> CustomerSlot::WaitOrderAsync(ICustomer& character, std::function<CustomerOrder()> getOrderFunc) {
    _customer = &character;
    character.OnDieOrStunEvent.Subscribe(this, &CustomerSlot::OnCustomerLeft);
    const CancellationToken token = _orderCts.Renew();
    SetState(State::WAIT_CUSTOMER);

    // Losing the customer ends the wait too, or it would go on for someone who can't arrive. The
    // check after it then empties the slot.
    co_await WaitUntil([&] { return !IsHasCustomer() || IsNearPoint(character, CustomerTargetPoint()); }, token);
    if (IsAbandoned())
        co_return;
    // Asked for only on arrival, so the choice reflects the store as it is now and not when the
    // customer set out.
    _currentOrder = getOrderFunc();
    character.LookTo(Origin());
    SetState(State::HAS_ORDER);
    NewClientEvent.Raise(*this);

    co_await WaitUntil([this] { return !IsHasCustomer() || IsWaitOrder(); }, token);
    if (IsAbandoned())
        co_return;
    character.ShowMyOrderView();

    co_await WaitUntil([this] { return !IsHasCustomer() || IsOrderCompleted(); }, token);
    if (IsAbandoned())
        co_return;
    character.HideMyOrderView();
    OrderCompletedEvent.Raise(*this);

    co_await Delay(0.1f, token);
    ResetCustomer();
}

Task<> CustomerSlot::ReceiveOrderAsync(ISeller& character, float time, CancellationToken token) {
    _receiveOrderSeller = &character;
    co_await WaitUntil([&] { return IsNearPoint(character, SellerTargetPoint()); }, token);
    if (IsAbandoned())
        co_return;

    character.LookTo(Origin());
    co_await character.WaitWorkProcess(time, token);
    if (IsAbandoned())
        co_return;

    AddNewOrderEvent.Raise(*this);
    _receiveOrderSeller = nullptr;
    // Lets the customer's own coroutine go on to show the order.
    SetState(State::WAIT_ORDER);
}

Task<> CustomerSlot::SellProductAsync(ISeller& character, float time, int count, CancellationToken token) {
    co_await WaitUntil([&] { return IsNearPoint(character, SellerTargetPoint()); }, token);
    // With nobody to serve, the delay is skipped and the check below drops the product.
    if (IsHasCustomer()) {
        character.LookTo(Origin());
        co_await Delay(time, token);
    }
    if (IsAbandoned()) {
        character.ResetProduct();
        co_return;
    }

    // The order may have changed while the seller walked and waited. If no more is needed the
    // product isn't handed over, but the progress is still cleared.
    if (IsWaitOrder() && character.IsHasCraftedProduct() && RequiresAmount() > 0) {
        const ProcessedOrder& order = *character.GetProcessedOrder();
        _customer->AddOrderItem(order.Product, count);
        character.ResetProduct();
        PurchaseProductEvent.Raise(*this, order);
    }
    character.SetWorkProgress(0);
}

void CustomerSlot::ResetCustomer() {
    // Can be called again without harm: with no customer it only sets the state.
    if (_customer)
        std::exchange(_customer, nullptr)->OnDieOrStunEvent.Unsubscribe(this);
    SetState(State::EMPTY);
}

int CustomerSlot::RequiresAmount() const { return _customer ? _customer->RequiresAmount() : 0; }

bool CustomerSlot::IsHasCustomer() const { return _customer && _customer->IsAlive(); }

void CustomerSlot::OnCustomerLeft() {
    // A stun raises the same event as a death, and a customer who is still alive keeps the slot.
    if (!IsAbandoned())
        return;
    StopOrderProcess();
    RemoveOrderEvent.Raise(*this);
}

// More than a question: when there is no living customer, it also empties the slot.
bool CustomerSlot::IsAbandoned() {
    if (IsHasCustomer())
        return false;
    ResetCustomer();
    return true;
}

} // namespace fenceline
