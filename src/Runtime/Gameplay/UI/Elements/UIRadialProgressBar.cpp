/*
 * Drives an image's fill amount, which is also where the current value is read from.
 */
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace fenceline {

float UIRadialProgressBar::CurrentValue() const { return _authored.fill->FillAmount(); }

void UIRadialProgressBar::SetProgressImmediately(float progress) { _authored.fill->SetFillAmount(progress); }

void UIRadialProgressBar::SetProgressSmooth(float progress) {
    // An older fall would go on writing over the new value. After this, 0.4 to 0.9 jumps, while
    // 0.9 to 0.4 glides down.
    _sec.Kill();
    if (progress >= CurrentValue())
        SetProgressImmediately(progress);
    else
        _sec = Tweens::Value(*this, CurrentValue(), progress, 0.1f, [this](float v) { SetProgressImmediately(v); });
}

void UIRadialProgressBar::SetText(std::string_view text) {
    if (_authored.textValue)
        _authored.textValue->SetText(text);
}

} // namespace fenceline
