#pragma once

#include "Runtime/Gameplay/Characters/FSM/State.h"

namespace fenceline {

class IOrderSlot;
class Seller;

/// A customer who has yet to order comes before any order in the queue.
class SellerWaitState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
    void OnExit() override;

private:
    bool TryStartWork();

    bool _isWaitUpdateStoreState = false;
};

class SellerReceiveOrderState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> ReceiveOrderAsync(IOrderSlot& slot);
};

class SellerProductSaleState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> SaleProductAsync(IOrderSlot& slot);
    void Wait();
};

} // namespace fenceline
