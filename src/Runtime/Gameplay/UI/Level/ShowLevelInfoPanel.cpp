/*
 * Plays the title card as one sequence: a wait, a pop-in, a hold and a fade-out. The blocker is on
 * from creation until that sequence completes.
 */
#include "Runtime/Gameplay/UI/Level/ShowLevelInfoPanel.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"

namespace fenceline {

namespace {
// The total is 0.5 + 0.2 + 1 + 0.2 = 1.9 seconds; the joined fade-in runs alongside the scaling
// and adds nothing.
constexpr float START_DELAY = 0.5f;
constexpr float FADE_DURATION = 0.2f;
constexpr float HOLD_DURATION = 1;
} // namespace

void ShowLevelInfoPanel::OnCreate() {
    _authored.root->Object().SetActive(false);
    _authored.blocker->SetActive(true);
}

Task<> ShowLevelInfoPanel::ShowAsync(std::string locationName, std::string locationDescription) {
    _authored.levelName->SetText(locationName);
    _authored.levelDescription->SetText(locationDescription);
    _authored.root->Object().SetActive(true);
    _authored.root->SetLocalScale(0.5f);
    // The root is already active, so zero alpha keeps the card unseen during the start delay.
    _authored.canvasGroup->SetAlpha(0);

    co_await Sequence{*this}
        .AppendInterval(START_DELAY)
        .Append(Tweens::Scale(*_authored.root, 1, FADE_DURATION).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*_authored.canvasGroup, 1, FADE_DURATION))
        .AppendInterval(HOLD_DURATION)
        .Append(Tweens::Fade(*_authored.canvasGroup, 0, FADE_DURATION))
        .OnComplete([this] { _authored.blocker->SetActive(false); });
}

} // namespace fenceline
