#include "Runtime/Gameplay/SkillSystem/View/SkillButtonLook.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {
namespace {

constexpr float POP = 0.16f;
constexpr float POP_DURATION = 0.35f;

} // namespace

void SkillButtonLook::OnLateFrame() {
    const bool isShown = _authored.icon->IsEnabled();
    const float progress = _authored.fill->FillAmount();
    // Most frames change neither.
    if (isShown == _wasShown && progress == _drawnProgress)
        return;
    _wasShown = isShown;
    _drawnProgress = progress;
    const bool isReady = progress >= 1;
    _authored.fill->SetColor(isReady ? WHITE : _authored.waitingTint);
    _authored.ring->SetFillAmount(progress);
    _authored.ringTrack->SetEnabled(isShown && !isReady);
    _authored.ring->SetEnabled(isShown && !isReady);
    _authored.glow->SetEnabled(isShown && isReady);
    if (!std::exchange(_wasReady, isReady) && isReady && isShown) {
        TweenExtensions::KillActive(_pop);
        _pop = Tweens::PunchScale(GetTransform(), Vector3{POP}, POP_DURATION, 6, 0.5f);
    }
}

} // namespace fenceline
