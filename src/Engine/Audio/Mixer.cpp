#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <array>
#include <future>
#include <stop_token>
#include <unordered_map>

namespace fenceline {

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

/// An open device with its voices.
class Mixer::Output {
public:
    struct Voice {
        ALuint id = 0;
        /// What started it, so that a mute or a stop finds its voices. Only compared, never read through: it is null
        /// once its scene has gone.
        const AudioSource* source = nullptr;
        Playback playback;
        double startTime = 0;
    };

    /// Null when the device is missing or unusable.
    static std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device)
            return nullptr;
        // The limiter is only a safety net: the mix is mastered to stay under full scale without it.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (ALCcontext* context = alcCreateContext(device, attributes.data()))
            return std::make_unique<Output>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Output(ALCdevice* device, ALCcontext* context) : device(device), _context(context) {
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, MAKEUP_GAIN);
        for (Voice& voice : voices)
            alGenSources(1, &voice.id);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        for (const Voice& voice : voices)
            alDeleteSources(1, &voice.id);
        for (auto& [clip, buffer] : _buffers)
            Release(buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(device);
    }

    void Play(const AudioSource& source, const SoundClip& clip, const Playback& playback) {
        Buffer& buffer = BufferOf(clip, playback.isMusic);
        const double now = Time::UnscaledNow();
        if (playback.isOneShot && now - buffer.lastStart < SAME_SOUND_GAP)
            return;
        buffer.lastStart = now;
        if (buffer.id == 0)
            _waiting.push_back({&source, &clip, playback});
        else
            Start(source, buffer, playback);
    }

    static void SetGain(const Voice& voice, const AudioSource& source) {
        alSourcef(voice.id, AL_GAIN, source.IsMuted() ? 0 : voice.playback.volume);
    }

    /// Starts what waited for a long sound that has now been rendered. A sound that nothing waits for is taken up
    /// when it is next played, so a frame with nothing waiting does nothing.
    void TakeRendered() {
        std::erase_if(_abandoned, [](const Rendering& rendering) { return IsReady(rendering); });
        for (const Waiting& waiting : _waiting) {
            Buffer& buffer = _buffers.at(waiting.clip);
            if (buffer.id == 0 && IsReady(buffer.rendering))
                Upload(*waiting.clip, buffer, TakeSamples(*waiting.clip, buffer.rendering));
        }
        std::vector<Waiting> starting;
        std::vector<Waiting> stillWaiting;
        for (const Waiting& waiting : _waiting)
            (_buffers.at(waiting.clip).id == 0 ? stillWaiting : starting).push_back(waiting);
        _waiting = std::move(stillWaiting);
        for (const Waiting& waiting : starting)
            Start(*waiting.source, _buffers.at(waiting.clip), waiting.playback);
    }

    void StopOwnClip(const AudioSource& source) {
        for (const Voice& voice : voices)
            if (voice.source == &source && !voice.playback.isOneShot)
                alSourceStop(voice.id);
        std::erase_if(_waiting, [&source](const Waiting& waiting) {
            return waiting.source == &source && !waiting.playback.isOneShot;
        });
    }

    /// What waits for its sound belongs to the scenes, which have gone.
    void ForgetSources() {
        for (Voice& voice : voices)
            voice.source = nullptr;
        _waiting.clear();
    }

    ALCdevice* device;
    std::array<Voice, 32> voices;

private:
    /// The whole mix is raised by this much, so that it plays at the loudness that a phone's listener expects.
    static constexpr float MAKEUP_GAIN = 3.0f;
    /// Copies of a sound closer together than this are heard as one that is too loud.
    static constexpr double SAME_SOUND_GAP = 0.04;
    /// Longer sounds are rendered away from the frame.
    static constexpr float LONG_SOUND = 5;

    using Rendering = std::future<std::vector<std::int16_t>>;

    struct Buffer {
        ALuint id = 0; ///< 0 until the sound has been rendered.
        double lastStart = -1;
        Rendering rendering;
        std::stop_source stopRendering;
        bool isMusic = false;
    };

    struct Waiting {
        /// Read when the sound starts. A source's memory lasts as long as its scene, and the scene's unloading
        /// drops whatever still waits.
        const AudioSource* source;
        const SoundClip* clip;
        Playback playback;
    };

    static bool IsLong(const SoundClip& clip) { return clip.Length() > LONG_SOUND; }
    static bool IsReady(const Rendering& rendering) {
        return rendering.valid() && rendering.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }

    Buffer& BufferOf(const SoundClip& clip, bool isMusic) {
        Buffer& buffer = _buffers[&clip];
        if (buffer.id != 0 || buffer.rendering.valid())
            return buffer;
        if (isMusic)
            ReleaseMusicBut(clip);
        buffer.isMusic = isMusic;
        if (!IsLong(clip)) {
            Upload(clip, buffer, clip.Samples());
            return buffer;
        }
        buffer.stopRendering = {};
        buffer.rendering = std::async(std::launch::async,
                                      [&clip, stop = buffer.stopRendering.get_token()] { return clip.Render(stop); });
        return buffer;
    }

    /// A render that failed leaves its sound silent, so that it is reported once and the frame never sees it.
    static std::vector<std::int16_t> TakeSamples(const SoundClip& clip, Rendering& rendering) {
        std::vector<std::int16_t> samples;
        try {
            samples = rendering.get();
        } catch (const std::exception& fault) {
            Log::Error("the sound \"{}\" could not be rendered and stays silent: {}", clip.Name(), fault.what());
        } catch (...) {
            Log::Error("the sound \"{}\" could not be rendered and stays silent", clip.Name());
        }
        if (samples.empty())
            samples.assign(static_cast<std::size_t>(clip.Channels()), 0);
        return samples;
    }

    static void Upload(const SoundClip& clip, Buffer& buffer, std::span<const std::int16_t> samples) {
        const auto bytes = std::as_bytes(samples);
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, bytes.data(),
                     static_cast<ALsizei>(bytes.size()), SoundClip::SAMPLE_RATE);
    }

    /// Tunes are long, and a location plays one, so only the latest is kept.
    void ReleaseMusicBut(const SoundClip& kept) {
        for (auto& [clip, buffer] : _buffers) {
            if (clip == &kept || !buffer.isMusic)
                continue;
            for (const Voice& voice : voices) {
                ALint playing = 0;
                alGetSourcei(voice.id, AL_BUFFER, &playing);
                if (playing == static_cast<ALint>(buffer.id) && buffer.id != 0) {
                    alSourceStop(voice.id);
                    alSourcei(voice.id, AL_BUFFER, 0);
                }
            }
            std::erase_if(_waiting, [&](const Waiting& waiting) { return waiting.clip == clip; });
            Release(buffer);
        }
    }

    /// A sound still being rendered is given up, and the frame doesn't wait for its thread to notice.
    void Release(Buffer& buffer) {
        if (buffer.rendering.valid()) {
            buffer.stopRendering.request_stop();
            _abandoned.push_back(std::move(buffer.rendering));
        }
        buffer.rendering = {};
        if (buffer.id != 0)
            alDeleteBuffers(1, &buffer.id);
        buffer.id = 0;
    }

    void Start(const AudioSource& source, const Buffer& buffer, const Playback& playback) {
        Voice& voice = FreeVoice();
        voice = {voice.id, &source, playback, Time::UnscaledNow()};
        alSourceStop(voice.id);
        alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer.id));
        alSourcei(voice.id, AL_LOOPING, playback.isLooping);
        alSourcef(voice.id, AL_PITCH, playback.pitch);
        SetGain(voice, source);
        alSourcePlay(voice.id);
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
    std::vector<Waiting> _waiting;
    /// Renderings that were given up and haven't yet stopped; the last of them are waited for on closing.
    std::vector<Rendering> _abandoned;
};

Mixer::Mixer() : EngineSystem(Phase::Effects) {}
Mixer::~Mixer() = default;

bool Mixer::OpenSpeakers() {
    _output.reset();
    _output = Output::Open(alcOpenDevice(nullptr), {});
    return _output != nullptr;
}

bool Mixer::OpenLoopback() {
    _output.reset();
    _output = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, OUTPUT_RATE, ALC_FORMAT_CHANNELS_SOFT,
                                                                ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return _output != nullptr;
}

void Mixer::Record(std::span<float> samples) {
    std::ranges::fill(samples, 0);
    if (_output)
        alcRenderSamplesSOFT(_output->device, samples.data(), static_cast<ALCsizei>(samples.size() / OUTPUT_CHANNELS));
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
        _output->StopOwnClip(source);
}

void Mixer::ApplyMute(const AudioSource& source) {
    if (_output)
        for (const Output::Voice& voice : _output->voices)
            if (voice.source == &source)
                Output::SetGain(voice, source);
}

void Mixer::Step() {
    if (_output)
        _output->TakeRendered();
}

void Mixer::OnScenesUnload() {
    if (_output)
        _output->ForgetSources();
}

} // namespace fenceline
