#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Runtime/Gameplay/Characters/View/AnimationActionType.h"

#include <optional>

namespace fenceline {

class ICharacterAnimationView {
public:
    virtual ~ICharacterAnimationView() = default;
    virtual void CompletedAction(AnimationActionType actionType) = 0;
};

/// Tells the unit of one moment in a state, once for each entry, and optionally that the state was left.
class CompletedAnimationBehaviour final : public StateBehaviour {
public:
    struct Authored {
        AnimationActionType type{};
        float triggerTime = 0; ///< Normalised.
        std::optional<AnimationActionType> exitTriggerType;
    };

    explicit CompletedAnimationBehaviour(Authored authored) : _authored(authored) {}

    /// Gives the animator one for each cue of its controller. Throws when a cue names no action.
    static void AddForCues(Animator& animator);

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator, float normalizedTime) override;
    void OnStateExit(Animator& animator) override;

private:
    Authored _authored;
    bool _isHasTrigger = false;
    ICharacterAnimationView* _view = nullptr;
};

} // namespace fenceline
