/*
 * Drives the current game state: updates it on frames that aren't paused, and swaps it on request.
 */
#include "Runtime/Gameplay/Player/PlayerController.h"

#include "Runtime/Services/GamePause/IGamePauseService.h"

namespace fenceline {

void PlayerController::OnFrame() {
    if (_currentState && !_gamePauseService.IsPaused())
        _currentState->OnUpdate();
}

void PlayerController::SwitchTo(TypeId state) {
    // Cleared before OnExit, so an unknown id leaves no state current.
    if (GameState* previous = std::exchange(_currentState, nullptr))
        previous->OnExit();
    if (state == TypeOf<PrepareGameState>())
        _currentState = &_prepareState;
    else if (state == TypeOf<MainGameModeState>())
        _currentState = &_mainState;
    // Comes last because OnEnter may switch again: PrepareGameState calls back into SwitchTo,
    // which needs _currentState already set.
    if (_currentState)
        _currentState->OnEnter();
}

} // namespace fenceline
