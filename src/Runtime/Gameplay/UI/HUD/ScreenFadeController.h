#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class CanvasGroup;

/// Covers the screen ("down") and uncovers it ("up") in game time.
class ScreenFadeController final : public Component {
public:
    static constexpr float FADE_UP_DURATION = 1; ///< Seconds, either way.

    struct Authored {
        CanvasGroup* fadeScreen = nullptr;
    };

    explicit ScreenFadeController(Authored authored) : _fadeScreen(*authored.fadeScreen) {}

    /// Starts from a clear screen. Another fade ends it early.
    Task<> FadeDownAsync();
    /// Starts from a covered screen.
    Task<> FadeUpAsync(CancellationToken token);
    /// These two leave a running fade to go on from there.
    void FadeDownImmediately();
    void FadeUpImmediately();

private:
    CanvasGroup& _fadeScreen;
    CancellationSource _fadeCts;
};

} // namespace fenceline
