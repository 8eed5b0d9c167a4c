/*
 * Passes a source's requests to the shared mixer with its own volume and pitch, and remembers
 * whether its own clip was started.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"

namespace fenceline {

void AudioSource::PlayOneShot(const SoundClip& clip, float volume) {
    Mixer::Get().Play(*this, clip, {.volume = _authored.volume * volume, .pitch = _authored.pitch});
}

void AudioSource::Play() {
    Stop();
    if (!_authored.clip)
        return;
    _isPlaying = true;
    Mixer::Get().Play(*this, *_authored.clip,
                      {.volume = _authored.volume,
                       .pitch = _authored.pitch,
                       .isOneShot = false,
                       .isLooping = _authored.isLooping,
                       .isMusic = _authored.isMusic});
}

void AudioSource::Stop() {
    // Clears the flag as it reads it, so a second stop does nothing. One-shots play on.
    if (std::exchange(_isPlaying, false))
        Mixer::Get().StopOwnClip(*this);
}

void AudioSource::SetMuted(bool isMuted) {
    // The flag must change first, because the mixer reads it back to set the gain.
    if (std::exchange(_isMuted, isMuted) != isMuted)
        Mixer::Get().ApplyMute(*this);
}

void AudioSource::OnCreate() {
    if (_authored.playsOnCreate)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace fenceline
