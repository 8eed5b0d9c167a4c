/*
 * Puts an arrow at a world point and bounces it there, once or again and again. Each showing runs
 * as a routine on its own cancellation token. Hiding cancels that token and kills the tween before
 * it switches the view off.
 */
#include "Runtime/Services/Tutorials/View/TutorialArrow3D.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialArrow.h"

namespace fenceline {

void TutorialArrow3D::Show(const Vector3& worldPos, bool isLoop) {
    StartRoutine(ShowRoutine(worldPos, isLoop, _animationRoutine.Renew()));
}

void TutorialArrow3D::Hide() {
    _animationRoutine.Cancel();
    _sequence.Kill();
    EnableArrowView(false);
}

void TutorialArrow3D::PlayArrowAnimation(float duration) {
    _sequence.Kill();
    _sequence = TutorialArrow::Bounce(_arrowView, 3, duration);
}

void TutorialArrow3D::EnableArrowView(bool isActive) const { _arrowView.Object().SetActive(isActive); }

Task<> TutorialArrow3D::ShowRoutine(Vector3 worldPos, bool isLoop, CancellationToken token) {
    constexpr float BOUNCE_SECONDS = 2;
    // A looping hint skips this, so an arrow that is already visible stays so through the first
    // wait.
    if (!isLoop)
        EnableArrowView(false);
    do { // NOLINT(bugprone-infinite-loop): a looping hint goes on until its token is cancelled.
        GetTransform().SetPosition(worldPos);
        // One turn of the loop takes 0.5 + 2 = 2.5 seconds.
        co_await Delay(0.5f, token);
        EnableArrowView(true);
        PlayArrowAnimation(BOUNCE_SECONDS);
        co_await Delay(BOUNCE_SECONDS, token);
    } while (isLoop);
    EnableArrowView(false);
}

} // namespace fenceline
