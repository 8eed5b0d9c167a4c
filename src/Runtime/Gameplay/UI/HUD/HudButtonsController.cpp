/*
 * Turns presses of the two HUD buttons into events that other code can subscribe to. Presses are
 * wired at creation; `Init` then makes the controller resolvable and listens for menus.
 */
#include "Runtime/Gameplay/UI/HUD/HudButtonsController.h"

#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/HudEventMediator.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"

namespace fenceline {

void HudButtonsController::OnCreate() {
    Relay(UpgradeMenuButton(), PressUpgradeMenuButtonEvent);
    Relay(GetSpeedUpButton(), PressSpeedUpButtonEvent);
}

void HudButtonsController::Init(IObjectResolver& resolver) {
    resolver.Resolve<CustomDI>().Register<IHudButtonsController>(*this);

    auto& menus = resolver.Resolve<IHudMenuEventObserver>();
    menus.OpenMenuEvent.Subscribe(this, &HudButtonsController::HideAllButtons);
    menus.CloseAllMenuEvent.Subscribe(this, &HudButtonsController::ShowAllButtons);
}

void HudButtonsController::Relay(HudButton& button, const Event<>& event) {
    // `IsActive` is asked at each press, not at subscription. The references are kept, so button
    // and event must outlive it.
    button.PressButtonEvent.Subscribe(this, [&button, &event] {
        if (button.IsActive())
            event.Raise();
    });
}

} // namespace fenceline
