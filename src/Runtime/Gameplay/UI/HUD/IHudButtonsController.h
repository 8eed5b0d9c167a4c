#pragma once

#include "Engine/Core/Event.h"

namespace fenceline {

class HudButton;
class SpeedUpButton;

/// The two buttons at the foot of the HUD; found through `CustomDI`.
class IHudButtonsController {
public:
    virtual ~IHudButtonsController() = default;

    virtual HudButton& UpgradeMenuButton() const = 0;
    virtual SpeedUpButton& GetSpeedUpButton() const = 0;

    Event<> PressUpgradeMenuButtonEvent;
};

} // namespace fenceline
