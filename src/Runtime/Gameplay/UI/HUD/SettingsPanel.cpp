/*
 * Shows and hides the panel by switching its own object on and off, with a sound each time. The
 * open button, the close button and the background all lead here.
 */
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"

#include "Engine/UI/Button.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {

void SettingsPanel::OnCreate() {
    _authored.openPanelButton->PressButtonEvent.Subscribe(this, &SettingsPanel::Show);
    _authored.closePanelButton->PressButtonEvent.Subscribe(this, &SettingsPanel::Hide);
    _authored.closePanelBG->ClickEvent.Subscribe(this, &SettingsPanel::Hide);
    // Switched off directly, as `Hide` would play the closing sound.
    Object().SetActive(false);
}

void SettingsPanel::Show() {
    AudioManager::Instance().PlayOpenWindowSound();
    Object().SetActive(true);
}

void SettingsPanel::Hide() {
    AudioManager::Instance().PlayCloseWindowSound();
    Object().SetActive(false);
}

} // namespace fenceline
