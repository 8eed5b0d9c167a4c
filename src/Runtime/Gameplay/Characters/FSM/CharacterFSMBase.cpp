/*
 * Passes a character's enter, update and exit calls to one current state, and does nothing while
 * there is none.
 */
#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"

#include <algorithm>

namespace fenceline {

// Needs at least one state, and neither exits the old one nor enters the first.
void CharacterFSMBase::Reset() { _currentState = _states.front().get(); }

void CharacterFSMBase::OnEnter() {
    if (_currentState)
        _currentState->OnEnter();
}

void CharacterFSMBase::OnUpdate() {
    if (_currentState)
        _currentState->OnUpdate();
}

void CharacterFSMBase::OnExit() {
    if (_currentState)
        _currentState->Exit();
}

void CharacterFSMBase::SwitchToFirst(bool (*matches)(const State&)) {
    // List order decides between several matches, and the current state may match itself, in which
    // case it is exited and entered anew.
    const auto next = std::ranges::find_if(_states, [matches](const auto& state) { return matches(*state); });
    OnExit();
    _currentState = next != _states.end() ? next->get() : nullptr;
    OnEnter();
}

} // namespace fenceline
