#pragma once

#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {

/// The voice of a weapon or a projectile. Either half may be missing, which leaves it silent.
struct WeaponSound {
    const SoundClip* playingClip = nullptr;
    AudioSource* audioSource = nullptr;
};

class WeaponSoundPlayer : public IWeaponSoundPlayer {
public:
    const SoundClip* PlayingClip() const { return _sound.playingClip; }
    void SetPlayingClip(const SoundClip* clip) { _sound.playingClip = clip; }
    AudioSource* GetAudioSource() const { return _sound.audioSource; }
    void SetAudioSource(AudioSource* source) { _sound.audioSource = source; }

    /// Once, over earlier sounds, and to its end even when the object goes back to its pool.
    void PlaySound(const SoundClip* clip) final;

protected:
    explicit WeaponSoundPlayer(const WeaponSound& sound) : _sound(sound) {}

private:
    WeaponSound _sound;
};

} // namespace fenceline
