/*
 * Draws a skill button from two facts, whether it is shown and whether its skill is ready.
 * SetShown and SetAvailableProgress each update one and call Refresh, which sets the images from
 * both.
 */
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"

#include "Engine/Tween/Tweens.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {
namespace {

constexpr float POP = 0.16f;
constexpr float POP_DURATION = 0.35f;

} // namespace

void SkillButton::SetAvailableProgress(float progress) {
    _authored.fill->SetFillAmount(progress);
    _authored.ring->SetFillAmount(progress);
    // Keeps the old value to spot the moment of change: going from 0.98 to 1 pops the button, a
    // repeated 1 doesn't.
    const bool wasReady = std::exchange(_isReady, _authored.fill->FillAmount() >= 1);
    Refresh();
    if (_isReady && !wasReady && _isShown) {
        TweenExtensions::KillActive(_pop);
        _pop = Tweens::PunchScale(GetTransform(), Vector3{POP}, POP_DURATION, 6, 0.5f);
    }
}

void SkillButton::SetShown(bool isShown) {
    _isShown = isShown;
    Refresh();
}

void SkillButton::Refresh() const {
    _authored.icon->SetEnabled(_isShown);
    _authored.fill->SetEnabled(_isShown);
    _authored.fill->SetColor(_isReady ? WHITE : _authored.waitingTint);
    _authored.ringTrack->SetEnabled(_isShown && !_isReady);
    _authored.ring->SetEnabled(_isShown && !_isReady);
    _authored.glow->SetEnabled(_isShown && _isReady);
}

} // namespace fenceline
