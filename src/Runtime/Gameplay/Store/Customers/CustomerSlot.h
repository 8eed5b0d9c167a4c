#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"

namespace fenceline {

struct ProcessedOrder;

/// A place at the counter where a survivor orders, one seller takes the order down and one brings the product.
class CustomerSlot final : public Component, public IOrderSlot {
public:
    enum class State { EMPTY, WAIT_CUSTOMER, HAS_ORDER, WAIT_ORDER };

    struct Authored {
        Transform* customerPoint = nullptr;
        Transform* sellerPoint = nullptr;
    };
    explicit CustomerSlot(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver&) { SetState(State::EMPTY); }
    State MyState() const { return _state; }
    void SetState(State state) { _state = state; }

    Task<> WaitOrderAsync(ICustomer& character, std::function<CustomerOrder()> getOrderFunc) override;
    Task<> ReceiveOrderAsync(ISeller& character, float time, CancellationToken token) override;
    Task<> SellProductAsync(ISeller& character, float time, int count, CancellationToken token) override;
    void StopOrderProcess() { _orderCts.Cancel(); }
    void ResetCustomer();

    Vector3 Origin() const override { return GetTransform().Position(); }
    Vector3 CustomerTargetPoint() const override { return _authored.customerPoint->Position(); }
    Vector3 SellerTargetPoint() const override { return _authored.sellerPoint->Position(); }
    CustomerOrder CurrentOrder() const override { return _currentOrder; }
    int RequiresAmount() const override;
    bool IsEmpty() const override { return _state == State::EMPTY; }
    bool IsWaitOrder() const override { return _state == State::WAIT_ORDER; }
    bool IsOrderCompleted() const override { return _customer && RequiresAmount() <= 0; }
    bool IsRunOrderReceiveProcess() const override { return _receiveOrderSeller != nullptr; }
    bool IsHasCustomer() const override;

    /// The customer has arrived and chosen.
    Event<CustomerSlot&> NewClientEvent;
    /// A seller has taken the order down.
    Event<CustomerSlot&> AddNewOrderEvent;
    Event<CustomerSlot&> OrderCompletedEvent;
    /// The customer is gone without its order.
    Event<CustomerSlot&> RemoveOrderEvent;
    Event<CustomerSlot&, const ProcessedOrder&> PurchaseProductEvent;

private:
    void OnDestroy() override { StopOrderProcess(); }
    void OnCustomerLeft();
    /// Frees the slot when the answer is yes.
    bool IsAbandoned();

    Authored _authored;
    State _state = State::EMPTY;
    CustomerOrder _currentOrder;
    CancellationSource _orderCts;
    ICustomer* _customer = nullptr;
    ISeller* _receiveOrderSeller = nullptr;
};

} // namespace fenceline
