#include "Runtime/Services/Boosters/View/SpeedUpButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace fenceline {

void SpeedUpButton::OnCreate() {
    HudButton::OnCreate();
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

void SpeedUpButton::SetProgress(const std::any&) { throw std::logic_error{"untyped progress is not implemented"}; }

} // namespace fenceline
