/*
 * Runs the seller's loop of waiting, fetching a product from a craft table and delivering it. The
 * wait state is the hub: it picks the next state by what the seller carries and by whether a table
 * is ready, and the other two come back to it. The work that takes time runs as coroutines started
 * on entry.
 */
#include "Runtime/Gameplay/Characters/FSM/Worker/WorkerCharacterFMS.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Store/Dispensing/IDeliveryProductPoint.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"

namespace fenceline {
namespace {

constexpr float REST_TIME = 1;

} // namespace

WorkerCharacterFMS::WorkerCharacterFMS(IObjectResolver& resolver, Seller& seller) : CharacterFSMBase(resolver) {
    BuildStates<WorkerWaitState, WorkerReceiveProductState, WorkerDeliveryProductState>(seller);
}

// Delivery is checked first, so a seller that already carries a product hands it over before it
// looks for another table.
void WorkerWaitState::OnEnter() {
    _unit.StopMove();
    _unit.SetNormalAvoidancePtiority();
    if (_unit.IsHasDeliveryProduct()) {
        SwitchState<WorkerDeliveryProductState>();
    } else if (_unit.Store().IsHasZoneReadyToCraftProduct()) {
        SwitchState<WorkerReceiveProductState>();
    } else {
        _isWaitUpdateStoreState = true;
        _unit.Store().WaitCraftProductEvent.Subscribe(this, [this] { OnTableReady(); });
    }
}

void WorkerWaitState::OnExit() {
    // The flag is set only on the path that subscribes, so a visit that switched straight on has
    // nothing to undo here.
    if (std::exchange(_isWaitUpdateStoreState, false))
        _unit.Store().WaitCraftProductEvent.Unsubscribe(this);
}

void WorkerWaitState::OnTableReady() {
    // Every waiting seller hears of the table, and the first has claimed it by the time the second looks.
    if (_unit.Store().IsHasZoneReadyToCraftProduct())
        SwitchState<WorkerReceiveProductState>();
}

void WorkerReceiveProductState::OnEnter() {
    ICraftProductTable* table = _unit.Store().TryGetFreeTableReadyToCraftProduct();
    if (!table)
        return SwitchState<WorkerWaitState>();
    _unit.SetHightAvoidancePtiority();
    StartProcess(ReceiveAsync(*table));
}

Task<> WorkerReceiveProductState::ReceiveAsync(ICraftProductTable& table) {
    _unit.MoveTo(table.SlotPosition(), table.MyOrigin());
    const ProductAmount crafted = co_await table.CraftProduct(_unit, Visit());
    // The product has to be in hand before the switch, because the wait state looks at it on entry
    // to choose delivery.
    _unit.TakeProduct(crafted.Product);
    SwitchState<WorkerWaitState>();
}

void WorkerDeliveryProductState::OnEnter() {
    _unit.StopMove();
    _unit.SetNormalAvoidancePtiority();
    if (_unit.IsHasDeliveryProduct())
        StartProcess(DeliverAsync());
}

Task<> WorkerDeliveryProductState::DeliverAsync() {
    IDeliveryProductPoint* point = _unit.Store().GetEmptyDeliveryPoint();
    // The step back is taken once, before the polling starts, so the seller isn't given a new
    // random spot at each poll.
    if (!point)
        StepBackToCenter();
    while (!point) {
        co_await Delay(POLL_INTERVAL);
        point = _unit.Store().GetEmptyDeliveryPoint();
    }
    _unit.MoveTo(point->SellerPoint(), point->LookPoint());
    co_await point->DeliveryProductProcess(_unit, Visit());

    StepBackToCenter();
    co_await Delay(REST_TIME);
    SwitchState<WorkerWaitState>();
}

void WorkerDeliveryProductState::StepBackToCenter() {
    const Transform& body = _unit.GetTransform();
    const Vector3 position = body.Position();
    // Normalizing makes the step independent of the distance to the center: it is 0.7 to 1 toward
    // it, plus up to 0.5 to either side, before `GetStepBackPos` is applied.
    const Vector3 back = Normalized(_unit.Store().MyCenter() - position) * Random().Range(0.7f, 1.0f);
    const Vector3 aside = body.Right() * Random().Range(-0.5f, 0.5f);
    _unit.MoveTo(_unit.GetStepBackPos(position + back + aside), position + FORWARD);
}

} // namespace fenceline
