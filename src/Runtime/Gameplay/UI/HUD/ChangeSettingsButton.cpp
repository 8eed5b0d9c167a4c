/*
 * Flips a stored setting at each click, tells the audio manager, and redraws the knob from the
 * store. The component keeps no copy of the state.
 */
#include "Runtime/Gameplay/UI/HUD/ChangeSettingsButton.h"

#include "Engine/Platform/Settings.h"
#include "Engine/UI/Button.h"
#include "Runtime/Data/GameSettings.h"
#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {

void ChangeSettingsButton::OnCreate() {
    DrawState();
    _authored.button->ClickEvent.Subscribe(this, &ChangeSettingsButton::OnClick);
}

const char* ChangeSettingsButton::SaveKey() const {
    switch (_authored.settingsEnum) {
    case SettingsEnum::Music: return GameSettings::Music;
    case SettingsEnum::Sounds: return GameSettings::Sounds;
    case SettingsEnum::Haptics: break;
    }
    // Haptics leaves the switch to end up here, as would a value outside the enum.
    return GameSettings::Haptics;
}

void ChangeSettingsButton::DrawState() const {
    const bool isOn = Settings::Current().GetInt(SaveKey()) == 1;
    Image& knob = *_authored.stateImage;
    knob.SetSprite(isOn ? _authored.activeSprite : _authored.inactiveSprite);
    knob.GetRect().SetAnchoredPosition({isOn ? _authored.activePositionOffset : _authored.inactivePositionOffset, 0});
}

void ChangeSettingsButton::OnClick() const {
    Settings& settings = Settings::Current();
    // 0 turns to 1, and whatever else is stored turns to 0. It is written before `DrawState` runs,
    // because that reads it back.
    settings.SetInt(SaveKey(), settings.GetInt(SaveKey()) == 0 ? 1 : 0);
    AudioManager::Instance().OnSettingsChanged();
    DrawState();
}

} // namespace fenceline
