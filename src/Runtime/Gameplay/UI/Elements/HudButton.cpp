/*
 * Drives a button's badge and timer, skipping the parts it lacks. The count and the badge's
 * visibility are set separately, so a new count doesn't show the badge.
 */
#include "Runtime/Gameplay/UI/Elements/HudButton.h"

#include "Engine/UI/Text.h"

namespace fenceline {

void HudButton::OnCreate() {
    UIButton::OnCreate();
    SetActiveAlert(false);
    SetActiveTimerBG(false);
}

void HudButton::SetActiveAlert(bool isActive) {
    if (_parts.availableUpgradesCounterAlertGO)
        _parts.availableUpgradesCounterAlertGO->SetActive(isActive);
}

void HudButton::SetAlertCounts(int count) {
    if (_parts.availableUpgradesCounter)
        _parts.availableUpgradesCounter->SetText(std::to_string(count));
}

void HudButton::SetTimerText(std::string_view time) {
    if (_parts.timerText)
        _parts.timerText->SetText(time);
    // Outside the check above, so the background follows the text even on a button without a timer
    // label.
    SetActiveTimerBG(!time.empty());
}

void HudButton::SetActiveTimerBG(bool isActive) {
    if (_parts.timerBG)
        _parts.timerBG->SetActive(isActive);
}

} // namespace fenceline
