/*
 * Sets the fill either directly or through a tween that reads and writes it by way of `Fill` and
 * `SetFill`. The scale itself is the only record of the value, so a new tween sets out from
 * wherever the bar stands. Two handles keep the running tweens, and `StopFillProcess` ends both.
 */
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"

namespace fenceline {

namespace {
constexpr float RISE_DURATION = 0.25f;
constexpr float SLIVER = 0.001f;
} // namespace

void UIProgressBar::SetProgress(float normValue) {
    if (IgnoresRequest(normValue))
        return;
    const float value = Clamp01(normValue);
    // From 0.8 to 0.3 the bar drops here and the tween below has no distance left; from 0.3 to 0.8
    // only the tween moves it.
    if (value < Fill())
        SetFill(value);
    _fillTweenSec.Kill();
    _fillTweenSec = TweenFill(value, RISE_DURATION);
}

void UIProgressBar::SetProgressImmediately(float normValue) { SetFill(std::clamp(normValue, SLIVER, 1.0f)); }

Task<> UIProgressBar::SetProgressAnimatedPercentAsync(float startNormValue, float normValue, float duration,
                                                      bool isShowTextPercent) {
    // Compared with the fill as it stands, before the jump to `startNormValue`.
    if (IgnoresRequest(normValue))
        co_return;
    SetFill(Clamp01(startNormValue));
    StopFillProcess();

    const Sequence sequence = Sequence{*this}.Append(TweenFill(Clamp01(normValue), duration));
    if (isShowTextPercent)
        sequence.Join(Tweens::Value(*this, 0, normValue, duration,
                                    [this](float value) { SetText(fmt::format("{}%", RoundToInt(100 * value))); }));
    // This handle holds the fill's movement as well as the text's, so `StopFillProcess` stops the
    // whole sequence.
    _textTweenSec = sequence;
    co_await sequence;
}

void UIProgressBar::StopFillProcess() {
    _textTweenSec.Kill();
    _fillTweenSec.Kill();
}

void UIProgressBar::SetText(std::string_view text) {
    if (_authored.valueText)
        _authored.valueText->SetText(text);
}

void UIProgressBar::SetFill(float value) {
    const Vector3 scale = _authored.fill->LocalScale();
    _authored.fill->SetLocalScale({value, scale.y, scale.z});
}

// A destroyed bar is caught first, before `Fill` reads the transform.
bool UIProgressBar::IgnoresRequest(float normValue) const { return IsDestroyed() || Approximately(normValue, Fill()); }

Tween UIProgressBar::TweenFill(float value, float duration) {
    return Tweens::To(*this, [this] { return Fill(); }, [this](float fill) { SetFill(fill); }, value, duration);
}

} // namespace fenceline
