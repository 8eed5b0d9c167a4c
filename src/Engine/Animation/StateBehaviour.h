#pragma once

namespace fenceline {

class Animator;

/// Follows one state of one animator. It is called in the animation phase, and may do anything to the animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    /// The time is 1 when the state has played once, and goes on rising.
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}
    /// As the fade to the next state begins. Not called when the animator is switched off.
    virtual void OnStateExit(Animator&) {}
};

} // namespace fenceline
