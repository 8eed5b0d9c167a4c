#pragma once

#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

namespace fenceline {

class IResourceSource;
class Miner;

/// Takes an order, then mines and delivers it one unit at a time.
class MinerCharacterFSM final : public CharacterFSMBase {
public:
    MinerCharacterFSM(IObjectResolver& resolver, Miner& miner);
};

/// A breather between two jobs, after which it decides on the next.
class MinerWaitState final : public UnitState<Miner> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float _waitTimer = 0;
};

/// Sleeps until a machine wants something.
class MinerGetOrderState final : public UnitState<Miner> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> GetOrderAsync();
};

class MinerProduceResourceState final : public UnitState<Miner> {
public:
    using UnitState::UnitState;
    void OnEnter() override;
    void OnExit() override;

private:
    /// The mine of the first resource that the order still needs and that can be had.
    IResourceSource* ChooseSource() const;
    Task<> MineAsync(IResourceSource& source);
};

class MinerDeliveryResourceState final : public UnitState<Miner> {
public:
    using UnitState::UnitState;
    void OnEnter() override;

private:
    Task<> DeliverAsync();
};

} // namespace fenceline
