#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Time.h"

namespace fenceline {

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <unordered_map>

/// An open device with its voices.
class Mixer::Output {
public:
    struct Voice {
        ALuint id = 0;
        const AudioSource* source = nullptr; ///< Only compared.
        Playback playback;
        double startTime = 0;
    };

    /// Null when the device is missing or unusable.
    static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device)
            return nullptr;
        // The limiter keeps a volley from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (ALCcontext* context = alcCreateContext(device, attributes.data()))
            return std::make_unique<Output>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Output(ALCdevice* device, ALCcontext* context) : device(device), _context(context) {
        alcMakeContextCurrent(context);
        for (Voice& voice : voices)
            alGenSources(1, &voice.id);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        for (const Voice& voice : voices)
            alDeleteSources(1, &voice.id);
        for (const auto& [clip, buffer] : _buffers)
            alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(device);
    }

    void Play(const AudioSource& source, const SoundClip& clip, const Playback& playback) {
        Buffer& buffer = BufferOf(clip);
        const double now = Time::UnscaledNow();
        if (playback.isOneShot && now - buffer.lastStart < SAME_SOUND_GAP)
            return;
        buffer.lastStart = now;

        Voice& voice = FreeVoice();
        voice = {voice.id, &source, playback, now};
        alSourceStop(voice.id);
        alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer.id));
        alSourcei(voice.id, AL_LOOPING, playback.isLooping);
        alSourcef(voice.id, AL_PITCH, playback.pitch);
        SetGain(voice, source);
        alSourcePlay(voice.id);
    }

    static void SetGain(const Voice& voice, const AudioSource& source) {
        alSourcef(voice.id, AL_GAIN, source.IsMuted() ? 0 : voice.playback.volume);
    }

    ALCdevice* device;
    std::array<Voice, 32> voices;

private:
    /// Copies of a sound closer together than this are heard as one that is too loud.
    static constexpr double SAME_SOUND_GAP = 0.04;

    struct Buffer {
        ALuint id = 0;
        double lastStart = -1;
    };

    Buffer& BufferOf(const SoundClip& clip) {
        Buffer& buffer = _buffers[&clip];
        if (buffer.id == 0) {
            const auto bytes = std::as_bytes(std::span{clip.Samples()});
            alGenBuffers(1, &buffer.id);
            alBufferData(buffer.id, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()),
                         SoundClip::SAMPLE_RATE);
        }
        return buffer;
    }

    /// An idle voice, or else the oldest, sparing the loops.
    Voice& FreeVoice() {
        for (Voice& voice : voices) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING)
                return voice;
        }
        return *std::ranges::min_element(
            voices, {}, [](const Voice& voice) { return std::pair{voice.playback.isLooping, voice.startTime}; });
    }

    ALCcontext* _context;
    std::unordered_map<const SoundClip*, Buffer> _buffers;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::OpenSpeakers() {
    _output.reset();
    _output = Output::Open(alcOpenDevice(nullptr), {});
    return _output != nullptr;
}

bool Mixer::OpenLoopback() {
    _output.reset();
    _output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, OUTPUT_RATE, ALC_FORMAT_CHANNELS_SOFT,
                                                                ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return _output != nullptr;
}

void Mixer::Record(std::span<float> samples) {
    std::ranges::fill(samples, 0);
    if (_output)
        alcRenderSamplesSOFT(_output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

void Mixer::SetSuspended(bool isSuspended) {
    if (_output)
        isSuspended ? alcDevicePauseSOFT(_output->device) : alcDeviceResumeSOFT(_output->device);
}

void Mixer::Play(const AudioSource& source, const SoundClip& clip, const Playback& playback) {
    if (!source.IsMuted())
        PlayEvent.Raise(clip);
    if (_output && !(source.IsMuted() && playback.isOneShot))
        _output->Play(source, clip, playback);
}

void Mixer::StopOwnClip(const AudioSource& source) {
    if (_output)
        for (const Output::Voice& voice : _output->voices)
            if (voice.source == &source && !voice.playback.isOneShot)
                alSourceStop(voice.id);
}

void Mixer::ApplyMute(const AudioSource& source) {
    if (_output)
        for (const Output::Voice& voice : _output->voices)
            if (voice.source == &source)
                Output::SetGain(voice, source);
}

void Mixer::OnScenesUnload() {
    if (_output)
        for (Output::Voice& voice : _output->voices)
            voice.source = nullptr;
}

} // namespace fenceline
