#include "playtest/Players/TutorialFollower.h"

#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Services/Tutorials/TutorialStage.h"
#include "playtest/Players/Hand.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

/// Longer than any wait between two steps, unless the player has strayed and something is left for them to do.
constexpr double PATIENCE_SECONDS = 120;

} // namespace

bool TutorialFollower::Act() {
    if (!_session.Get<TutorialStage>().IsHeld())
        return false;
    _lastAttention = _session.Seconds();

    const TutorialScreen& screen = _session.Get<IHudScreenManager>().GetTutorialScreen();
    if (!screen.Pointer().IsShown())
        return true;
    if (const auto& drag = screen.ShownDrag())
        _hand.Drag(Vector2{drag->from}, Vector2{drag->to}, 0.7f);
    else
        _session.finger.Tap(screen.Pointer().Fingertip());
    return true;
}

bool TutorialFollower::IsWaitingForHand() const {
    return !_session.Get<ITutorialService>().IsAllTutorialCompleted() &&
           _session.Seconds() < _lastAttention + PATIENCE_SECONDS;
}

} // namespace fenceline
