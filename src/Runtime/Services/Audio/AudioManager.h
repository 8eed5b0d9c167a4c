#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class AudioSource;
class SoundClip;
struct AudioConfig;
struct SoundSetting;

/// The one player of the game's general sounds, and the keeper of the sound and music switches.
class AudioManager final : public Component {
public:
    struct Authored {
        const AudioConfig* audioConfig = nullptr;
        AudioSource* mainSource = nullptr;
        AudioSource* backgroundAudioSource = nullptr; ///< The music, which is only muted from here.
    };

    explicit AudioManager(Authored authored) : _authored(authored) {}

    /// The latest one created. Throws when there is none.
    static AudioManager& Instance();
    /// For those who play through a source of their own.
    static bool IsSoundEnabled() { return _isSoundEnabled; }

    void PlayOpenWindowSound();
    void PlayCloseWindowSound();
    void PlayButtonSound();
    void PlayCollectMoneySound();
    void PlayCollectCoinsSound();
    void PlaySuccessUpgrade();
    void PlayFailUpgrade();
    void PlayBooster();
    void PlayBoxOpen();
    void PlayBomb();
    void PlayMachineGun();
    void PlayWin();
    void PlayFail();
    void PlayZombieDeath();
    void PlayZombieSquash();

    /// Where the location's map sets its tune.
    AudioSource& BackgroundAudioSource() const { return *_authored.backgroundAudioSource; }

    /// Takes up the "Sounds" and "Music" settings in the next frame.
    void OnSettingsChanged();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Task<> ApplySettingsAsync();
    void Play(const SoundSetting& sound);
    void PlayWithRandomPitch(const std::vector<const SoundClip*>& clips);

    static inline AudioManager* _instance = nullptr;
    static inline bool _isSoundEnabled = false;

    Authored _authored;
};

/// A weapon or projectile that plays sounds through a source of its own.
class IWeaponSoundPlayer {
public:
    virtual ~IWeaponSoundPlayer() = default;
    virtual void PlaySound(const SoundClip* clip) = 0;
};

} // namespace fenceline
