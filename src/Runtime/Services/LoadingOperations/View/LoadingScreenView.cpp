/*
 * Runs a queue of operations behind a canvas while a separate routine moves the bar toward the
 * last reported progress. Operations only set that target, so the bar moves smoothly even when
 * reports jump. Once the queue is done, the bar is filled, held briefly and hidden.
 */
#include "Runtime/Services/LoadingOperations/View/LoadingScreenView.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Services/LoadingOperations/View/LoadingScreenAnimationsBase.h"

#include <fmt/core.h>

namespace fenceline {
namespace {

constexpr float BAR_SPEED = 0.95f; ///< Of the bar, per second.
constexpr float CATCH_UP_TIME = 0.1f;
constexpr float WAIT_COMPLETED_TIME = 0.3f;

} // namespace

Task<> LoadingScreenView::LoadAsync(LoadingQueue operations) {
    TryStartLoadingAnimation(_cts.Renew());
    SetFill(0);
    _authored.loadingCanvas->SetEnabled(true);
    // Needs the canvas enabled first, because the routine ends as soon as the screen isn't shown.
    StartRoutine(UpdateProgressBar());

    // The queue is a by-value parameter, so the coroutine keeps the operations alive across each
    // wait.
    for (const auto& operation : operations)
        co_await operation->Load(std::bind_front(&LoadingScreenView::OnProgressChange, this));
    co_await WaitForProgressBarFill();

    TryStopLoadingAnimation();
    _authored.loadingCanvas->SetEnabled(false);
}

bool LoadingScreenView::IsShown() const { return _authored.loadingCanvas->IsEnabled(); }

void LoadingScreenView::OnCreate() {
    // A second screen destroys itself and leaves the first in place.
    if (_instance) {
        Object().Destroy();
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
}

void LoadingScreenView::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real screen.
    if (_instance == this)
        _instance = nullptr;
}

Task<> LoadingScreenView::UpdateProgressBar() {
    while (IsShown()) {
        // The bar only climbs: when the next operation reports 0, it holds still until the target
        // passes it. A frame of 0.1 s adds 0.095.
        if (const float fill = _authored.loadingProgressSlider->FillProgress(); fill < _currentLoadingProgress)
            SetFill(fill + Time::DeltaTime() * BAR_SPEED);
        co_await NextFrame();
    }
}

// Gives a lagging bar a moment to catch up, then fills it whatever was reported, so a queue that
// reports nothing still ends at 100%.
Task<> LoadingScreenView::WaitForProgressBarFill() {
    if (_authored.loadingProgressSlider->FillProgress() < _currentLoadingProgress)
        co_await Delay(CATCH_UP_TIME);
    SetFill(1);
    co_await Delay(WAIT_COMPLETED_TIME);
}

void LoadingScreenView::SetFill(float fill) {
    _authored.loadingProgressSlider->SetProgressImmediately(fill);
    SetPercentText();
}

void LoadingScreenView::SetPercentText() {
    // Read back from the bar so that the text matches it; a fill of 0.456 shows 46%.
    const float fill = _authored.loadingProgressSlider->FillProgress();
    _authored.loadingInfo->SetText(fmt::format("{0}%", RoundToInt(fill * 100)));
}

void LoadingScreenView::TryStartLoadingAnimation(CancellationToken token) {
    if (_authored.loadingAnimation)
        StartTask(_authored.loadingAnimation->StartAnimationAsync(std::move(token)));
}

void LoadingScreenView::TryStopLoadingAnimation() {
    if (_authored.loadingAnimation)
        _authored.loadingAnimation->Stop();
}

} // namespace fenceline
