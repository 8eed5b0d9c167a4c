#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

/// A small gauge for a booster: a bar, a count and a punch when it is ready.
class BoosterViewScale final : public Component {
public:
    struct Authored {
        Transform* root = nullptr;
        Text* countText = nullptr;
        Image* scale = nullptr;
    };

    explicit BoosterViewScale(Authored authored) : _authored(authored) {}

    void SetProgress(float progress) { _authored.scale->SetFillAmount(progress); }
    void SetCount(int count) { _authored.countText->SetText(std::to_string(count)); }
    void TryPlayCompleted() { _tween.Restart(); }

private:
    void OnCreate() override { _tween = TweenExtensions::PunchItemTween(*_authored.root); }

    Authored _authored;
    Tween _tween;
};

} // namespace fenceline
