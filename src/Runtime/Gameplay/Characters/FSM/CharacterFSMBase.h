#pragma once

#include "Runtime/Gameplay/Characters/FSM/State.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fenceline {

/// A character's brain. The character resets it at each spawn, enters it when it starts, updates it every frame and
/// exits it on the way back to the pool.
class CharacterFSMBase : public IStateContext, public IStateSwitcher {
public:
    IObjectResolver& Resolver() const final { return _resolver; }
    /// The first is where the brain begins.
    const std::vector<std::unique_ptr<State>>& AllStates() const { return _states; }

    /// States have no names; `IsIn` tells them apart.
    static std::string_view CurrentStateName() { return "NONE"; }
    template <class T>
    bool IsIn() const {
        return dynamic_cast<const T*>(_currentState) != nullptr;
    }

    /// Back to the first state, with no exit and no entry.
    void Reset();
    void OnEnter();
    void OnUpdate();
    /// The state stays current.
    void OnExit();

protected:
    explicit CharacterFSMBase(IObjectResolver& resolver) : _resolver(resolver) {}

    template <class... States, class Unit>
    void BuildStates(Unit& unit) {
        (_states.push_back(std::make_unique<States>(*this, *this, unit)), ...);
        Reset();
    }

private:
    void SwitchToFirst(bool (*matches)(const State&)) final;

    IObjectResolver& _resolver;
    std::vector<std::unique_ptr<State>> _states;
    State* _currentState = nullptr;
};

} // namespace fenceline
