/*
 * Waits for coins, reveals the skill buttons, flies the camera to the strike point and loops a
 * drag hint until the player aims or has used a skill. Two event handlers set flags that the
 * coroutine polls, so `OnStart` has to subscribe before `Execute` runs. `OnStop` removes both
 * handlers, which capture the step.
 */
#include "Runtime/Services/Tutorials/Steps/UseMissileSkillStep.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillViewController.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {
namespace {

constexpr int COIN_GATE = 25;
constexpr float HINT_SECONDS = 2.1f;
constexpr float AIMING_SECONDS = 2;
constexpr float WATCHING_SECONDS = 3;
const Vector3 STRIKE_POINT{0, 0, 10};

} // namespace

void UseMissileSkillStep::OnStart() {
    Get<IInputService>().InputTouchEvent.Subscribe(
        this, [this](const InputData& input) { _isPressedOnScreen = input.Phase == TouchPhase::Began; });
    Get<ISkillSystem>().OnUseSkillEvent.Subscribe(this, [this] { _isUseSkill = true; });
}

Task<> UseMissileSkillStep::Execute(CancellationToken token) {
    const std::vector<SkillButton*>& buttons = Get<ITutorGameplayScreen>().GetSkillViewController().GetButtons();
    if (buttons.empty())
        co_return;

    co_await WaitUntil([this] { return HasCoins(COIN_GATE); }, token);
    Get<ITutorialSkillSystem>().TryShowSkillsView();
    co_await NextFrame(token);
    Stage().Clear();
    co_await Stage().FlyToAsync(STRIKE_POINT, token);

    // A strike made during the flight counts too, or the hint would ask for a skill that is cooling down.
    while (!_isUseSkill) {
        // A player who is already aiming gets no hint. Either way the strike has 2 seconds to be
        // made, and if the aim was given up without one, the next round shows the hint again.
        if (!IsAiming())
            co_await HintUntilAimingAsync(buttons.front()->GetTransform(), token);
        co_await Delay(AIMING_SECONDS, token);
    }
    co_await Delay(WATCHING_SECONDS, token);
}

void UseMissileSkillStep::OnStop() {
    Get<IInputService>().InputTouchEvent.Unsubscribe(this);
    Get<ISkillSystem>().OnUseSkillEvent.Unsubscribe(this);
}

Task<> UseMissileSkillStep::HintUntilAimingAsync(Transform& button, CancellationToken token) {
    TutorialStage& stage = Stage();
    stage.Clear();
    stage.Lift(button);

    const auto isOver = [this] { return IsAiming() || _isUseSkill; };
    // Drops a touch from before the hint, which would otherwise cut the first round short.
    _isPressedOnScreen = false;
    while (!isOver()) {
        // Begun afresh each time, as the camera may have moved under the button.
        const Vector3 start = Camera::Main().ScreenToWorld(button.Position());
        stage.ShowScreen().MoveBetweenPointsUnscaled(start, STRIKE_POINT, /*isLoop=*/true, /*isWorldPosition=*/true);
        // Measured on the unscaled clock, like the movement of the hand, so a round lasts 2.1 real
        // seconds whatever the time scale is.
        const double end = Time::UnscaledNow() + HINT_SECONDS;
        // A touch on the field starts the hint again at once, from the button.
        co_await WaitUntil(
            [&] { return isOver() || std::exchange(_isPressedOnScreen, false) || Time::UnscaledNow() >= end; }, token);
    }
    // Runs the undo that `Lift` stored, which puts the button back under its own parent.
    stage.Relax();
}

bool UseMissileSkillStep::IsAiming() const { return Get<ISkillSystem>().State() == SkillWorkState::EXECUTED; }

} // namespace fenceline
