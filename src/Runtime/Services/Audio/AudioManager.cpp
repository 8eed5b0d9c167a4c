/*
 * Plays the general sounds through one shared source and applies the sound and music switches. The
 * named methods pick an entry of the config and end in `Play`, some by way of a random pitch.
 * Creation registers the object as the instance and schedules a first reading of the settings,
 * which `OnSettingsChanged` repeats on demand.
 */
#include "Runtime/Services/Audio/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"
#include "Engine/Platform/Settings.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Runtime/Data/GameSettings.h"

namespace fenceline {

AudioManager& AudioManager::Instance() {
    if (!_instance)
        throw std::logic_error{"the scene has no AudioManager"};
    return *_instance;
}

void AudioManager::PlayOpenWindowSound() { Play(_authored.audioConfig->OpenWindowSound); }
void AudioManager::PlayCloseWindowSound() { Play(_authored.audioConfig->CloseWindowSound); }
void AudioManager::PlayButtonSound() { Play(_authored.audioConfig->ButtonClickSound); }
void AudioManager::PlayCollectMoneySound() { Play(_authored.audioConfig->CollectCoinSound); }
void AudioManager::PlayCollectCoinsSound() { Play(_authored.audioConfig->CollectManyCoinsSound); }
void AudioManager::PlaySuccessUpgrade() { Play(_authored.audioConfig->SuccessUpgradeSound); }
void AudioManager::PlayFailUpgrade() { Play(_authored.audioConfig->FailUpgradeSound); }
void AudioManager::PlayBooster() { Play(_authored.audioConfig->BoosterSound); }
void AudioManager::PlayBoxOpen() { Play(_authored.audioConfig->BoxOpenSound); }
void AudioManager::PlayBomb() { Play(_authored.audioConfig->BombSound); }
void AudioManager::PlayMachineGun() { Play(_authored.audioConfig->MachineGunSound); }
void AudioManager::PlayWin() { Play(_authored.audioConfig->WinSound); }
void AudioManager::PlayFail() { Play(_authored.audioConfig->FailSound); }
void AudioManager::PlayZombieDeath() { PlayWithRandomPitch(_authored.audioConfig->ZombieDeathSounds); }
void AudioManager::PlayZombieSquash() { PlayWithRandomPitch(_authored.audioConfig->ZombieSquashSounds); }

void AudioManager::OnSettingsChanged() { StartTask(ApplySettingsAsync()); }

void AudioManager::OnCreate() {
    _instance = this;
    OnSettingsChanged();
}

void AudioManager::OnDestroy() {
    // When a second manager has been created before the first is destroyed, the instance is
    // already the second and must stay.
    if (_instance == this)
        _instance = nullptr;
}

Task<> AudioManager::ApplySettingsAsync() {
    // The settings are read after the wait, so values written later in the same frame as the call
    // still count.
    co_await NextFrame();
    const Settings& settings = Settings::Current();
    // Static, so `IsSoundEnabled` answers without an instance; it is false until the first
    // reading.
    _isSoundEnabled = settings.GetInt(GameSettings::Sounds) != 0;
    _authored.mainSource->SetMuted(!_isSoundEnabled);
    _authored.backgroundAudioSource->SetMuted(settings.GetInt(GameSettings::Music) == 0);
}

void AudioManager::Play(const SoundSetting& sound) {
    // The pitch belongs to the source and outlasts the sound, so it is set each time. Otherwise a
    // zombie's random pitch would carry over to the next button click.
    _authored.mainSource->SetPitch(sound.Pitch);
    if (sound.Clip)
        _authored.mainSource->PlayOneShot(*sound.Clip, sound.Volume);
}

void AudioManager::PlayWithRandomPitch(const std::vector<const SoundClip*>& clips) {
    // The list must not be empty: `at` would have no valid index.
    const SoundClip* clip = clips.at(static_cast<std::size_t>(Random().Range(0, static_cast<int>(clips.size()))));
    Play({.Clip = clip, .Pitch = Random().Range(0.8f, 1.2f)});
}

} // namespace fenceline
