#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace fenceline {

class ILocalBoosterViewModel;
class SpeedUpButton;

/// Drives the HUD's speed-up button from the booster, and the booster from the button.
class LocalBoosterViewController final : public Component {
public:
    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    void Bind(ILocalBoosterViewModel& model);

private:
    void OnUpdate();
    void OnFullRestore();
    void OnPress();
    void ShowWorkTime();
    void ShowTimeLeft();

    IObjectResolver* _resolver = nullptr;
    ILocalBoosterViewModel* _model = nullptr;
    SpeedUpButton* _speedUpButton = nullptr;
    std::optional<int> _shownSeconds; ///< Of the countdown, while that is what the label shows.
};

} // namespace fenceline
