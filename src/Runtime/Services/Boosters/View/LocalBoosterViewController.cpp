/*
 * Connects the speed-up's model to its HUD button in both directions. Model events set the
 * button's bar, labels and interactability, while a press asks the model to activate and, if that
 * succeeds, shows a popup and plays a sound. Init has to run before Bind, because Bind resolves
 * the button and the tutorial service. The duration label switches between the full work time and
 * a countdown, and _shownSeconds records which of them is showing.
 */
#include "Runtime/Services/Boosters/View/LocalBoosterViewController.h"

#include "Engine/Platform/Screen.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Boosters/ILocalBoosterViewModel.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Util/Extensions/TimeExtensions.h"

namespace fenceline {

namespace {

constexpr Color POPUP_COLOR{1, 0.92156863f, 0.015686275f, 1};

} // namespace

void LocalBoosterViewController::Bind(ILocalBoosterViewModel& model) {
    _model = &model;
    model.OnUpdateEvent.Subscribe(this, &LocalBoosterViewController::OnUpdate);
    model.OnFullRestoreEvent.Subscribe(this, &LocalBoosterViewController::OnFullRestore);

    _speedUpButton = &_resolver->Resolve<CustomDI>().Resolve<IHudButtonsController>()->GetSpeedUpButton();
    _speedUpButton->PressButtonEvent.Subscribe(this, &LocalBoosterViewController::OnPress);
    _speedUpButton->SetTitleText(model.Title());
    ShowWorkTime();
    // Brings the button in line with the model's present state without waiting for the next event.
    OnUpdate();

    // The button stays hidden at binding until the tutorial step that teaches it has been
    // completed.
    if (!_resolver->Resolve<ITutorialService>().IsTutorCompleted<PressSpeedUpButtonStep>())
        _speedUpButton->Hide();
}

void LocalBoosterViewController::OnUpdate() {
    _speedUpButton->SetInteractable(_model->IsFullRestore());
    switch (_model->State()) {
    case LocalBoosterState::Sleep: _speedUpButton->SetTimerText({}); break;
    case LocalBoosterState::Active:
        _speedUpButton->SetProgress(_model->ActiveProgress());
        ShowTimeLeft();
        break;
    case LocalBoosterState::Restore:
        _speedUpButton->SetProgress(_model->RestoreProgress());
        // Set only during a countdown, so the label is put back once, on the first update of
        // Restore, and not every frame.
        if (_shownSeconds)
            ShowWorkTime();
        break;
    }
}

void LocalBoosterViewController::OnFullRestore() {
    _speedUpButton->SetInteractable(true);
    _speedUpButton->TryPlayCompleted();
    // OnUpdate leaves the bar alone in Sleep, so the last step to full has to be made here.
    _speedUpButton->SetProgress(1);
}

void LocalBoosterViewController::OnPress() {
    if (!_model->TryActivate())
        return;
    // The model raises no update from TryActivate itself, so the button is disabled here rather
    // than when its loop next runs.
    _speedUpButton->SetInteractable(false);
    // Turns the position into a fraction of the screen: 960 on a width of 1920 becomes 0.5.
    const Vector2 viewportPoint = Vector2{_speedUpButton->PopupPosition()} / Screen::Get().Size();
    _resolver->Resolve<IPopupManager>().ShowPopup(PopupType::UI, {viewportPoint, 0}, "SPEED UP", POPUP_COLOR);
    AudioManager::Instance().PlayBooster();
}

void LocalBoosterViewController::ShowWorkTime() {
    // Makes the next countdown write its first text, whatever second the last one ended on.
    _shownSeconds.reset();
    _speedUpButton->SetDurationText(fmt::format("{}s", _model->WorkTime()));
}

void LocalBoosterViewController::ShowTimeLeft() {
    const int seconds = static_cast<int>(_model->ActivateTimer());
    // Rewrites the text only when the whole second changes: 7.9 and 7.1 both give 7. An empty
    // optional differs from any number, so the first call writes.
    if (std::exchange(_shownSeconds, seconds) != seconds)
        _speedUpButton->SetDurationText(TimeExtensions::ConvertFloatToTimeFormat(_model->ActivateTimer()));
}

} // namespace fenceline
