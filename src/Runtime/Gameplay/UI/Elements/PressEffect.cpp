/*
 * Swells a button briefly when it is pressed.
 */
#include "Runtime/Gameplay/UI/Elements/PressEffect.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"

namespace fenceline {

void PressEffect::OnCreate() {
    if (!_authored.isIgnorePressButton)
        Object().GetComponent<Button>().ClickEvent.Subscribe(this, &PressEffect::OnPress);
}

void PressEffect::OnPress() {
    // A quick second tap ends the running swell and starts again from scale 1, so swells don't add
    // up.
    _tween.Kill();
    GetTransform().SetLocalScale(1);
    _tween = Tweens::Scale(GetTransform(), 1.07f, 0.1f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
}

} // namespace fenceline
