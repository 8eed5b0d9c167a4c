/*
 * Takes a table from packed box to working station and hands its products to one seller at a time.
 * Opening the box raises OpenEvent, and Active then starts the machine. When the machine announces
 * that it can craft, the table becomes ready, and CraftProduct claims it, waits for the seller,
 * lets the machine work and takes the landed product. Init must come before Active, which uses the
 * machine without a null check.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"
#include "Runtime/Gameplay/Store/Tables/ICraftTableViewModel.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"

namespace fenceline {

class CraftProductTableView;
class IProductionMachine;
class NavObstacle;

/// Where a seller collects what one machine makes. It starts packed in a box. Its object has a
/// `CraftProductTableView`.
class CraftProductTable final : public Component, public ICraftProductTable, public ICraftTableViewModel {
public:
    /// Saved as numbers.
    enum class State { Disable = 0, WaitOpening = 1, StartOpening = 2, Active = 3 };

    struct Authored {
        Transform* point = nullptr; ///< Products land here, and the seller must be able to stand below it.
        // Off from creation until Active switches it on, so a packed table doesn't act as an
        // obstacle.
        NavObstacle* obstacle = nullptr;
    };
    explicit CraftProductTable(Authored authored) : _authored(authored) {}

    // Stores the zone and subscribes to the machine before preparing it, so that Prepare can
    // already read values through this table and no announcement is missed.
    void Init(IProductZone& zone, IObjectResolver& resolver, IProductionMachine& productionMachine);
    void Disable() { Show(State::Disable); }
    void WaitOpening() { Show(State::WaitOpening); }
    /// Sets the machine running.
    void Active();
    State MyState() const { return _state; }
    /// Leaves the view as it is.
    void SetState(State state) { _state = state; }
    void UpdateState() { StateUpdateEvent.Raise(*this); }

    Task<ProductAmount> CraftProduct(ISeller& seller, CancellationToken token) override;
    ISeller* TargetSeller() const override { return _currentSeller; }
    void TryResetSeller(ISeller& seller) override;
    void ResetCurrentSeller() { _currentSeller = nullptr; }
    bool IsOpened() const override { return _state == State::Active; }
    bool IsFree() const override { return IsOpened() && !_currentSeller; }
    bool IsReadyToCraft() const override { return _isReadyToCraft; }
    double StartWaitingDate() const override { return _startWaitingDate; }
    // Can be asked before Init, when it answers false.
    bool IsMyMachineWork() const;

    // The count rises when the item lands, not when this is called, so CraftProduct also waits out
    // the flight.
    void AddProduct() override;
    /// Takes one off the table.
    void GetProduct();
    // Needs a matching ResetReserveProduct. CraftProduct pairs them with a scope guard, so a
    // cancelled wait gives the reservation back too.
    void ReserveProduct() { ++_reservedCount; }
    void ResetReserveProduct() { --_reservedCount; }
    int ReservedCount() const { return _reservedCount; }
    int FinishedProductCount() const override { return _finishedProductCount; }
    bool IsHasProducts() const override { return _finishedProductCount > 0; }
    // With space for 3, two products leave room and three don't.
    bool IsHasSpaceForProducts() const override { return _finishedProductCount < MaxStorageSpaceAmount(); }
    double LastAddProductDate() const override { return _lastAddProductDate; }

    Vector3 MyOrigin() const override { return GetTransform().Position(); }
    Vector3 WidgetPoint() const override { return MyOrigin(); }
    Vector3 SlotPosition() const override { return _authored.point->Position(); }

    // The zone's values, which the machine reads through its table.
    ProductType Product() const override { return _zone->MyProduct(); }
    // Asked of the zone each time, so the space check follows any change there at once.
    int MaxStorageSpaceAmount() const override { return _zone->StorageSpace(); }
    int MachineAdditionalResourceSpace() const override { return _zone->MachineAdditionalResourceSpace(); }
    float CraftTime() const override { return _zone->CraftTime(); }
    float LevelProgress() const override { return _zone->Progress(); }
    ResourceAmounts GetResourcesForManufacturingProduct(ProductType product) const override {
        return _zone->GetResourcesForManufacturingProduct(product);
    }

    /// Its box was tapped.
    Event<CraftProductTable&> StartOpenProcessEvent;
    /// Its box has opened.
    Event<CraftProductTable&> OpenEvent;
    Event<CraftProductTable&> AddProductEvent;
    Event<CraftProductTable&> WaitCraftProductEvent;

private:
    void OnCreate() override;
    void Show(State state);
    void OnMachineReadyToCraft();

    Authored _authored;
    CraftProductTableView* _view = nullptr;
    IObjectResolver* _resolver = nullptr;
    IProductZone* _zone = nullptr;
    IProductionMachine* _productionMachine = nullptr;

    State _state = State::Disable;
    ISeller* _currentSeller = nullptr;
    // Numbers the CraftProduct calls. If call 1 is cancelled and call 2 has begun, 1 no longer
    // equals 2, so the late clean-up of call 1 leaves the new seller in place.
    int _handOverCount = 0;
    int _finishedProductCount = 0;
    int _reservedCount = 0;
    double _lastAddProductDate = 0;
    double _startWaitingDate = 0;
    bool _isReadyToCraft = false;
    // Turns false when the box opens, so only a table made active without that event tells its
    // machine to start immediately.
    bool _isStartMachineImmediately = true;
};

} // namespace fenceline
