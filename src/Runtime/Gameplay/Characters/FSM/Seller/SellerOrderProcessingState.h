#pragma once

#include "Runtime/Gameplay/Characters/FSM/State.h"

namespace fenceline {

class ICraftProductTable;
class Seller;
enum class ProductType;

/// Fetches an order's product from a craft table, unless something more useful turns up while it waits.
class SellerOrderProcessingState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    ProductType OrderedProduct() const;
    Task<> WaitWithDelayAsync();
    Task<> CraftProductAsync(CancellationToken token);
    Task<ICraftProductTable*> FindFreeCraftTableAsync(CancellationToken token) const;
    /// The free table of the ordered product that has most lying on it.
    ICraftProductTable* FindFreeCraftTable() const;
    void LeaveTable();

    void OnNewRequest();
    void OnAddedProduct(ProductType product);
    /// Puts the order back at the front of the queue and looks for other work.
    void GiveUpOrder();

    CancellationSource _cts;
    ICraftProductTable* _targetTable = nullptr;
    bool _isWaitUpdateStoreState = false;
};

} // namespace fenceline
