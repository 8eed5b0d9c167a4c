/*
 * Turns the cues of an animator's controller into behaviours that report to a view found among the
 * animator's parents. Each entry to a state rearms its behaviours, updates fire the main action
 * once its time is reached, and leaving sends the exit action if there is one.
 */
#include "Runtime/Gameplay/Characters/View/CompletedAnimationBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

namespace fenceline {
namespace {

AnimationActionType ActionNamed(const std::string& name) {
    if (const auto action = ParseEnum<AnimationActionType>(name))
        return *action;
    throw std::runtime_error{fmt::format("a character's animation has the unknown cue \"{}\"", name)};
}

} // namespace

void CompletedAnimationBehaviour::AddForCues(Animator& animator) {
    for (const AnimatorController::State& state : animator.Controller().states) {
        for (const AnimatorController::Cue& cue : state.cues) {
            // An unknown name throws from here, when the cues before it already have their
            // behaviours.
            const Authored authored{.type = ActionNamed(cue.event),
                                    .triggerTime = cue.at,
                                    .exitTriggerType =
                                        cue.onExit ? std::optional{ActionNamed(*cue.onExit)} : std::nullopt};
            animator.AddBehaviour(state.id, std::make_unique<CompletedAnimationBehaviour>(authored));
        }
    }
}

void CompletedAnimationBehaviour::OnStateEnter(Animator& animator) {
    _isHasTrigger = false;
    // A view that was found is kept for later entries; after a failed search the next entry tries
    // again.
    if (!_view)
        _view = animator.Object().FindInParents<ICharacterAnimationView>();
}

// The whole of the time is compared, not its fraction: a long frame may step from before the moment to past the end.
void CompletedAnimationBehaviour::OnStateUpdate(Animator&, float normalizedTime) {
    if (_isHasTrigger || normalizedTime < _authored.triggerTime || !_view)
        return;
    _isHasTrigger = true;
    _view->CompletedAction(_authored.type);
}

void CompletedAnimationBehaviour::OnStateExit(Animator&) {
    // This doesn't ask for _isHasTrigger, so a state left before its moment still reports the
    // exit.
    if (_authored.exitTriggerType && _view)
        _view->CompletedAction(*_authored.exitTriggerType);
}

} // namespace fenceline
