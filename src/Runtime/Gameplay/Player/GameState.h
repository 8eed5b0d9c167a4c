#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Core/TypeId.h"

namespace fenceline {

class IObjectResolver;
struct InputData;

class IGameContext {
public:
    virtual ~IGameContext() = default;
    virtual IObjectResolver& Resolver() const = 0;
};

class IGameStateSwitcher {
public:
    virtual ~IGameStateSwitcher() = default;

    /// Exits the current state and enters the `T`. When there is no such state, none is current.
    template <class T>
    void SwitchState() {
        SwitchTo(TypeOf<T>());
    }

private:
    virtual void SwitchTo(TypeId state) = 0;
};

/// What the player's touches mean at the moment.
class GameState : public Owner {
public:
    GameState(IGameStateSwitcher& switcher, IGameContext& context) : _switcher(switcher), _context(context) {}

    virtual void OnEnter() {}
    virtual void OnInput(const InputData&) {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    IGameStateSwitcher& _switcher;
    IGameContext& _context;
};

class MainGameModeState;

class PrepareGameState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override { _switcher.SwitchState<MainGameModeState>(); }
};

} // namespace fenceline
