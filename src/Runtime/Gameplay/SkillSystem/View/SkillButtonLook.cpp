/*
 * On each late frame, compares the icon's enabled flag, the fill amount and the fill's sprite with
 * what was last drawn, and redraws only on a difference. The fill's sprite is both read and
 * written here, so the skill's own face has to be told apart from the grey one that this code put
 * there.
 */
#include "Runtime/Gameplay/SkillSystem/View/SkillButtonLook.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {
namespace {

constexpr float POP = 0.16f;
constexpr float POP_DURATION = 0.35f;

} // namespace

void SkillButtonLook::OnLateFrame() {
    const bool isShown = _authored.icon->IsEnabled();
    const float progress = _authored.fill->FillAmount();
    const Sprite* face = _authored.fill->GetSprite();
    // Most frames change none of them.
    if (isShown == _wasShown && progress == _drawnProgress && face == _drawnFace)
        return;
    // Only a sprite other than the grey one is taken as the skill's own. Otherwise the grey would
    // become the face and its colours would be lost.
    if (face != _greyFace) {
        // A face given since the last frame.
        _face = face;
        _greyFace = face ? &Assets::Get<Sprite>(std::string{Sprite::GREY_PREFIX} + face->name) : nullptr;
    }
    _wasShown = isShown;
    _drawnProgress = progress;
    const bool isReady = progress >= 1;
    _drawnFace = isReady ? _face : _greyFace;
    _authored.icon->SetSprite(_drawnFace);
    _authored.fill->SetSprite(_drawnFace);
    _authored.fill->SetColor(isReady ? WHITE : _authored.waitingTint);
    _authored.ringTrack->SetEnabled(isShown && !isReady);
    _authored.clock->SetEnabled(isShown && !isReady);
    _authored.glow->SetEnabled(isShown && isReady);
    // The exchange runs even for a hidden button, so one that became ready unseen doesn't pop when
    // it is shown later.
    if (!std::exchange(_wasReady, isReady) && isReady && isShown) {
        TweenExtensions::KillActive(_pop);
        _pop = Tweens::PunchScale(GetTransform(), Vector3{POP}, POP_DURATION, 6, 0.5f);
    }
}

} // namespace fenceline
