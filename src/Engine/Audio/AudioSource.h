#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class SoundClip;

/// Plays sounds, all at the same loudness wherever the object is.
class AudioSource final : public Component {
public:
    struct Authored {
        const SoundClip* clip = nullptr; ///< What `Play` plays.
        float volume = 1;
        float pitch = 1;
        bool isLooping = false;
        bool playsOnCreate = false;
        bool isMusic = false; ///< Only the latest tune is kept: its own clip lets the last music go.
    };

    AudioSource() = default;
    explicit AudioSource(Authored authored) : _authored(authored) {}

    /// Over whatever is playing, and to its end even if the object goes.
    void PlayOneShot(const SoundClip& clip, float volume = 1);

    /// Starts the source's own clip afresh. It stops when the object is deactivated.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// For the sounds started from now on.
    void SetPitch(float pitch) { _authored.pitch = pitch; }
    /// What `Play` plays from now on, and how loud.
    void SetClip(const SoundClip& clip, float volume) {
        _authored.clip = &clip;
        _authored.volume = volume;
    }

    bool IsMuted() const { return _isMuted; }
    /// Also silences what is already playing.
    void SetMuted(bool isMuted);

private:
    void OnCreate() override;
    void OnDisable() override;

    Authored _authored;
    bool _isMuted = false;
    bool _isPlaying = false;
};

} // namespace fenceline
