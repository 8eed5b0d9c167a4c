/*
 * Owns the game states and serves as both their context and their switcher. Init enters the
 * prepare state, which switches straight on to the main one, so play has begun when Init returns.
 * Dispose leaves the current state.
 */
#pragma once

#include "Engine/Core/FrameListener.h"
#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Gameplay/Player/MainGameModeState.h"

namespace fenceline {

class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    /// After the map has been set up.
    virtual void Init() = 0;
    virtual void Clear() = 0;
};

class PlayerController final : public IPlayerController,
                               public IGameContext,
                               public IGameStateSwitcher,
                               public FrameListener,
                               public IDisposable {
public:
    PlayerController(IObjectResolver& resolver, IGamePauseService& gamePauseService)
        : _resolver(resolver), _gamePauseService(gamePauseService) {}

    void Init() override { SwitchState<PrepareGameState>(); }
    void Clear() override {}
    IObjectResolver& Resolver() const override { return _resolver; }
    // A null id matches neither state, so this only exits the current one, which ends its touch
    // subscription.
    void Dispose() override { SwitchTo(nullptr); }

private:
    void OnFrame() override;
    void SwitchTo(TypeId state) override;

    // Must stay declared above the states: members are built in order, and MainGameModeState's
    // constructor already calls Resolver().
    IObjectResolver& _resolver;
    IGamePauseService& _gamePauseService;
    PrepareGameState _prepareState{*this, *this};
    MainGameModeState _mainState{*this, *this};
    // Points at one of the two members above, or is null before Init and after Dispose.
    GameState* _currentState = nullptr;
};

} // namespace fenceline
