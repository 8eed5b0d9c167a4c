#pragma once

#include "Engine/Engine.h"

#include <span>

namespace fenceline {

class AudioSource;
class SoundClip;

/// Where every sound ends up. It is silent until an output is opened, and the game runs the same either way.
class Mixer final : public EngineSystem {
public:
    static constexpr int OUTPUT_RATE = 48000;
    static constexpr int OUTPUT_CHANNELS = 2;

    struct Playback {
        float volume = 1;
        float pitch = 1;
        bool isOneShot = true; ///< As opposed to the source's own clip.
        bool isLooping = false;
        bool isMusic = false; ///< A tune, of which only the latest is kept.
    };

    static Mixer& Get() { return Engine::System<Mixer>(); }

    Mixer();
    ~Mixer() override;

    /// False when the machine has no sound device.
    bool OpenSpeakers();
    /// An output that is heard only through `Record`.
    bool OpenLoopback();
    /// Fills `samples` with what comes next from the loopback output: left and right in turn, as speakers get them,
    /// from -1 to 1 unless it clips.
    void Record(std::span<float> samples);
    /// Holds every sound where it is, and lets the device sleep.
    void SetSuspended(bool isSuspended);

    void Play(const AudioSource& source, const SoundClip& clip, const Playback& playback);
    void StopOwnClip(const AudioSource& source);
    void ApplyMute(const AudioSource& source);

    /// A source that isn't muted has started a sound, whether or not there is an output.
    Event<const SoundClip&> PlayEvent;

    /// Starts the long sounds that have been rendered since the last frame.
    void Step() override;
    void OnScenesUnload() override;

private:
    class Output;

    std::unique_ptr<Output> _output;
};

} // namespace fenceline
