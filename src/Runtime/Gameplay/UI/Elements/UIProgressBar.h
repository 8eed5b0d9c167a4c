#pragma once

#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/UI/Elements/BaseUIItem.h"

#include <string_view>

namespace fenceline {

class Text;

/// A bar whose value, from 0 to 1, is its fill's scale along x.
class UIProgressBar : public BaseUIItem {
public:
    struct Authored {
        Transform* fill = nullptr; ///< With its pivot on the left edge.
        Text* valueText = nullptr; ///< Optional.
    };

    explicit UIProgressBar(Authored authored) : _authored(authored) {}

    float FillProgress() const { return Clamp01(Fill()); }

    /// Rises over a quarter of a second; falls at once.
    void SetProgress(float normValue);
    /// Leaves a sliver even at 0.
    void SetProgressImmediately(float normValue);
    /// Does nothing when the bar already shows `normValue`. The fill plays on if the task is dropped.
    Task<> SetProgressAnimatedPercentAsync(float startNormValue, float normValue, float duration,
                                           bool isShowTextPercent);
    void StopFillProcess();
    virtual void SetText(std::string_view text);

private:
    float Fill() const { return _authored.fill->LocalScale().x; }
    void SetFill(float value);
    bool IgnoresRequest(float normValue) const;
    Tween TweenFill(float value, float duration);

    Authored _authored;
    Tween _textTweenSec;
    Tween _fillTweenSec;
};

/// The same bar, hung in the world rather than on the screen.
using UIProgressBarWorld = UIProgressBar;

} // namespace fenceline
