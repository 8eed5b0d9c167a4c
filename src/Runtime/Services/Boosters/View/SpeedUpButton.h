#pragma once

#include "Runtime/Gameplay/UI/Elements/HudButton.h"

#include <any>

namespace fenceline {

class Image;

/// The HUD's button for the speed-up. Its bar empties while the speed-up lasts and fills again until the next.
class SpeedUpButton final : public HudButton {
public:
    struct Authored {
        HudButton::Authored hudButton;
        Transform* root = nullptr; ///< What pops when the speed-up is ready.
        Transform* popupPoint = nullptr;
        Image* scale = nullptr;
        Text* title = nullptr;
        Text* durationBoostTime = nullptr;
    };

    explicit SpeedUpButton(Authored authored) : HudButton(authored.hudButton), _authored(authored) {}

    Vector3 PopupPosition() const { return _authored.popupPoint->Position(); }
    void SetTitleText(std::string_view text);
    void SetDurationText(std::string_view text);
    void SetProgress(float progress);
    /// The same, from a progress of any kind of number; anything else is refused with `std::invalid_argument`.
    void SetProgress(const std::any& progress);
    void TryPlayCompleted() { _tween.Restart(); }

private:
    void OnCreate() override;

    Authored _authored;
    Tween _tween;
};

} // namespace fenceline
