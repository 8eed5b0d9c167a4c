#include "Runtime/Services/Tutorials/Steps/PressSpeedUpButtonStep.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"

namespace fenceline {

Task<> PressSpeedUpButtonStep::Execute(CancellationToken token) {
    co_await Delay(0.1f, token);
    TutorialStage& stage = Stage();
    stage.Clear();

    SpeedUpButton& button = GetInLocation<IHudButtonsController>().GetSpeedUpButton();
    button.PressButtonEvent.Subscribe(this, [this] { _isPressedBoostButton = true; });
    button.Show();
    stage.Lift(button.GetTransform());
    stage.PointAtScreen([&button] { return button.GetTransform().Position(); }, {0, 100});

    // It takes presses only once it has faded in, which in slow motion would be minutes away.
    co_await WaitUntil([&button] { return button.IsActive(); }, token);
    co_await stage.WaitForPlayerAsync(0, [this] { return _isPressedBoostButton; }, token);
    button.PressButtonEvent.Unsubscribe(this);
}

} // namespace fenceline
