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
/// A hand that goes further than this points at something else. A tapping hand moves by less.
constexpr float NEW_PLACE = 120;
/// A hand that is gone for longer than this is new when it comes back. A hint that starts over is gone for less.
constexpr double ABSENCE_SECONDS = 1;

} // namespace

void TutorialFollower::Watch() {
    const TutorialScreen* screen = _session.IsPlaying() && _session.Get<TutorialStage>().IsHeld()
                                       ? &_session.Get<IHudScreenManager>().GetTutorialScreen()
                                       : nullptr;
    const bool isShown = screen && screen->Pointer().IsShown();
    if (!isShown) {
        _handGoneAt = _isHandShown ? _session.Seconds() : _handGoneAt;
        _isHandShown = false;
        return;
    }
    const auto& drag = screen->ShownDrag();
    const Vector2 point = drag ? Vector2{drag->from} : screen->Pointer().Fingertip();
    const bool isBack = !_isHandShown && _session.Seconds() > _handGoneAt + ABSENCE_SECONDS;
    if (isBack || glm::distance(point, _handPoint) > NEW_PLACE) {
        _handShownAt = _session.Seconds();
        _handPoint = point;
    }
    _isHandShown = true;
}

bool TutorialFollower::Act() {
    if (!_session.Get<TutorialStage>().IsHeld())
        return false;
    _lastAttention = _session.Seconds();

    Watch();
    const TutorialScreen& screen = _session.Get<IHudScreenManager>().GetTutorialScreen();
    if (!screen.Pointer().IsShown() || !IsHandNoticed())
        return true;
    if (const auto& drag = screen.ShownDrag())
        _hand.Drag(Vector2{drag->from}, Vector2{drag->to}, 0.7f);
    else
        _session.finger.Tap(screen.Pointer().Fingertip());
    return true;
}

bool TutorialFollower::IsHandNoticed() const { return _session.Seconds() >= _handShownAt + _noticeSeconds; }

bool TutorialFollower::IsWaitingForHand() const {
    return !_session.Get<ITutorialService>().IsAllTutorialCompleted() &&
           _session.Seconds() < _lastAttention + PATIENCE_SECONDS;
}

} // namespace fenceline
