#pragma once

#include "Engine/Core/Owner.h"

namespace fenceline {

class IObjectResolver;
class State;
struct InputData;

class IStateSwitcher {
public:
    virtual ~IStateSwitcher() = default;

    /// Exits the current state and enters the first one that is a `T`, both before it returns.
    /// When the brain has no such state it is left with none.
    template <class T>
    void SwitchState() {
        SwitchToFirst([](const State& state) { return dynamic_cast<const T*>(&state) != nullptr; });
    }

private:
    virtual void SwitchToFirst(bool (*matches)(const State&)) = 0;
};

class IStateContext {
public:
    virtual ~IStateContext() = default;
    virtual IObjectResolver& Resolver() const = 0;
};

/// One thing a character can be doing. The same object serves every visit and every life of its character, so
/// `OnExit` forgets whatever the visit began, and is harmless when repeated.
class State : public Owner {
public:
    virtual void OnEnter() {}
    /// For a state that the player steers. No character has one, and no brain passes touches on.
    virtual void OnInput(const InputData&) {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    /// Stops the visit's processes, then runs `OnExit`.
    void Exit() {
        _visit.Reset();
        OnExit();
    }

protected:
    State(IStateSwitcher& switcher, IStateContext& context) : _switcher(switcher), _context(context) {}

    /// What follows the call runs after this state's own `OnExit`.
    template <class T>
    void SwitchState() const {
        _switcher.SwitchState<T>();
    }

    IStateContext& Context() const { return _context; }

    /// Cancelled when the state is left.
    CancellationToken Visit() const { return _visit.Token(); }
    /// A task that gets no further once the state is left. One that switches state must end there.
    void StartProcess(Task<> process) const { StartTask(std::move(process), Visit()); }

private:
    IStateSwitcher& _switcher;
    IStateContext& _context;
    CancellationSource _visit;
};

/// A state of one kind of character.
template <class Unit>
class UnitState : public State {
public:
    UnitState(IStateSwitcher& switcher, IStateContext& context, Unit& unit) : State(switcher, context), _unit(unit) {}

protected:
    Unit& _unit;
};

} // namespace fenceline
