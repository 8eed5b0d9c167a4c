/*
 * Declares the loading screen, which keeps two values apart: the progress last reported and the
 * fill that the bar shows. Each load resets the fill and renews the cancellation source handed to
 * the animation.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Services/LoadingOperations/ILoadingOperation.h"

namespace fenceline {

class Canvas;
class LoadingScreenAnimationsBase;
class Text;
class UIProgressBar;

/// The one loading screen. It survives every scene change, and carries the running queue across them.
class LoadingScreenView final : public Component {
public:
    // Apart from the animation, these are used without a null check and must be set.
    struct Authored {
        Canvas* loadingCanvas = nullptr;
        UIProgressBar* loadingProgressSlider = nullptr;
        Text* loadingInfo = nullptr;
        LoadingScreenAnimationsBase* loadingAnimation = nullptr; ///< Optional.
    };

    explicit LoadingScreenView(Authored authored) : _authored(authored) {}

    // Null until a screen has been created, and again after that one is destroyed.
    static LoadingScreenView* Instance() { return _instance; }

    Task<> LoadAsync(LoadingQueue operations);
    // Goes by the last report alone, so it can be true while later operations in the queue still
    // wait.
    bool IsCompleted() const { return _currentLoadingProgress >= 1; }
    bool IsShown() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnProgressChange(float progress) { _currentLoadingProgress = progress; }
    Task<> UpdateProgressBar();
    Task<> WaitForProgressBarFill();
    void SetFill(float fill);
    void SetPercentText();
    void TryStartLoadingAnimation(CancellationToken token);
    void TryStopLoadingAnimation();

    static inline LoadingScreenView* _instance = nullptr;

    Authored _authored;
    CancellationSource _cts;
    float _currentLoadingProgress = 0;
};

} // namespace fenceline
