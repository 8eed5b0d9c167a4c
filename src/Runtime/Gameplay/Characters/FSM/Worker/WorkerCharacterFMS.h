#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class ICraftProductTable;
class Seller;

/// The seller's brain: it carries products from the craft tables to the dispensing points.
class WorkerCharacterFMS final : public CharacterFSMBase {
public:
    WorkerCharacterFMS(IObjectResolver& resolver, Seller& seller);
};

/// Costs nothing per frame: the store says when a table is ready.
class WorkerWaitState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnTableReady();

    bool _isWaitUpdateStoreState = false;
};

class WorkerReceiveProductState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> ReceiveAsync(ICraftProductTable& table);
};

class WorkerDeliveryProductState final : public UnitState<Seller> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> DeliverAsync();
    /// Makes room for the next seller, and faces the counter.
    void StepBackToCenter();
};

} // namespace fenceline
