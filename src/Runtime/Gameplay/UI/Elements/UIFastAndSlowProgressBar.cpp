/*
 * Plays one change of value on two bars at once, over 0.1 and 0.7 seconds.
 */
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"

#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"

namespace fenceline {

namespace {
constexpr float FAST_DURATION = 0.1f;
constexpr float SLOW_DURATION = 0.7f;
} // namespace

void UIFastAndSlowProgressBar::SetProgress(float oldNormProgress, float newNormProgress) {
    const auto play = [&](UIProgressBar& bar, float duration) {
        bar.Show();
        // Neither bar is waited for, so they run side by side. The `false` keeps the percentage
        // off, which would overwrite the text from `SetBarTextValue`.
        StartTask(bar.SetProgressAnimatedPercentAsync(oldNormProgress, newNormProgress, duration, false));
    };
    play(*_authored.fastBar, FAST_DURATION);
    play(*_authored.slowBar, SLOW_DURATION);
}

void UIFastAndSlowProgressBar::SetBarTextValue(std::string_view text) { _authored.fastBar->SetText(text); }

} // namespace fenceline
