/*
 * Passes texts and bar progress on to the button's widgets and prepares the pop that marks a
 * finished restore. OnCreate builds that tween once, and TryPlayCompleted restarts it, so creation
 * has to come first.
 */
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace fenceline {

void SpeedUpButton::OnCreate() {
    HudButton::OnCreate();
    // Two yoyo loops grow the root to 1.2 and bring it back, 0.15 seconds each way. Auto-kill is
    // off so that the same tween can be restarted for every cycle.
    _tween = Tweens::Scale(*_authored.root, 1.2f, 0.15f)
                 .SetLoops(2, LoopType::Yoyo)
                 .SetEase(Ease::InSine)
                 .SetAutoKill(false)
                 .OnComplete([this] { _authored.root->SetLocalScale(1); })
                 .Pause();
}

void SpeedUpButton::SetTitleText(std::string_view text) { _authored.title->SetText(text); }

void SpeedUpButton::SetDurationText(std::string_view text) { _authored.durationBoostTime->SetText(text); }

void SpeedUpButton::SetProgress(float progress) { _authored.scale->SetFillAmount(progress); }

void SpeedUpButton::SetProgress(const std::any& progress) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the types can
    // be tried in turn.
    if (const auto* value = std::any_cast<float>(&progress))
        SetProgress(*value);
    else if (const auto* precise = std::any_cast<double>(&progress))
        SetProgress(static_cast<float>(*precise));
    else if (const auto* whole = std::any_cast<int>(&progress))
        SetProgress(static_cast<float>(*whole));
    else
        throw std::invalid_argument{fmt::format("a speed-up's progress is a number, not {}", progress.type().name())};
}

} // namespace fenceline
