#include "Runtime/Gameplay/UI/HUD/ScreenFadeController.h"

#include "Engine/Core/Waits.h"
#include "Engine/UI/CanvasGroup.h"

namespace fenceline {

Task<> ScreenFadeController::FadeDownAsync() {
    // The token is looked at rather than waited on, so that the caller goes on when another fade takes over.
    const CancellationToken token = _fadeCts.Renew();
    FadeUpImmediately();
    while (_fadeScreen.Alpha() < 1 && !token.IsCancelled() && !IsDestroyed()) {
        _fadeScreen.SetAlpha(_fadeScreen.Alpha() + Time::DeltaTime() / FADE_UP_DURATION);
        co_await NextFrame();
    }
}

Task<> ScreenFadeController::FadeUpAsync(CancellationToken token) {
    _fadeCts.Cancel();
    FadeDownImmediately();
    while (_fadeScreen.Alpha() > 0) {
        _fadeScreen.SetAlpha(_fadeScreen.Alpha() - Time::DeltaTime() / FADE_UP_DURATION);
        co_await NextFrame(token);
    }
}

void ScreenFadeController::FadeDownImmediately() { _fadeScreen.SetAlpha(1); }

void ScreenFadeController::FadeUpImmediately() { _fadeScreen.SetAlpha(0); }

} // namespace fenceline
