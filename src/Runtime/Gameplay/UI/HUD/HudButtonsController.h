#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"

namespace fenceline {

class HudButtonsController final : public Component, public IHudButtonsController {
public:
    struct Authored {
        HudButton* upgradeMenuButton = nullptr;
        SpeedUpButton* speedUpButton = nullptr;
    };

    explicit HudButtonsController(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver);

    HudButton& UpgradeMenuButton() const override { return *_authored.upgradeMenuButton; }
    SpeedUpButton& GetSpeedUpButton() const override { return *_authored.speedUpButton; }

    Event<> PressSpeedUpButtonEvent;

private:
    void OnCreate() override;
    /// Passes on the presses that come while the button is fully shown.
    void Relay(HudButton& button, const Event<>& event);
    // For a menu that opens, and the last one that closes. The buttons stay in view under a menu.
    void HideAllButtons() {}
    void ShowAllButtons() {}

    Authored _authored;
};

} // namespace fenceline
