#include "Engine/Audio/Synthesizer.h"

#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Core/Random.h"

#include <array>
#include <span>

namespace fenceline {
namespace {

constexpr float RATE = SoundClip::SAMPLE_RATE;
/// Envelope, pitch and filter are worked out once for this many samples.
constexpr std::size_t BLOCK = 16;
constexpr float RELEASE_SECONDS = 0.005f;
constexpr float AUDIBLE_ECHOES = 5;

std::size_t ToSamples(float seconds) { return static_cast<std::size_t>(seconds * RATE); }

/// Even to the ear, which hears ratios.
float Sweep(Vector2 range, float t) { return range.x == range.y ? range.x : range.x * std::pow(range.y / range.x, t); }

/// Within a thousandth of sin(2 pi turns), for turns in 0..1, and several times quicker.
float Sine(float turns) {
    const float x = 1 - 2 * turns;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float Oscillate(Waveform wave, float phase, float level, RandomGenerator& noise) {
    switch (wave) {
    case Waveform::Sine: return Sine(phase);
    case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Waveform::Square: return phase < 0.5f ? 1 : -1;
    case Waveform::Saw: return 2 * phase - 1;
    case Waveform::Noise: return noise.Value() * 2 - 1;
    // Like a struck bar: its overtone dies sooner than its note.
    case Waveform::Bell: return Sine(phase) + 0.35f * level * level * Sine(glm::fract(4 * phase));
    }
    return 0;
}

/// A resonant two-pole low-pass, stable at any cut-off.
class LowPass {
public:
    void Tune(float hertz, float resonance) {
        _gain = std::tan(PI * std::min(hertz / RATE, 0.45f));
        _norm = 1 / (1 + _gain * (_gain + 2 - 2 * resonance));
    }

    float Filter(float input) {
        const float band = _norm * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return low;
    }

private:
    float _gain = 0;
    float _norm = 1;
    float _band = 0;
    float _low = 0;
};

/// A note of a tune may ring for a minute, so a stop is looked for at every block rather than between notes.
void MixNote(const SoundLayer& layer, Vector2 pitch, std::span<float> output, RandomGenerator& noise,
             const std::stop_token& stop) {
    const float seconds = static_cast<float>(output.size()) / RATE;
    const auto envelope = [&](std::size_t sample) {
        const float time = static_cast<float>(sample) / RATE;
        const float edges = Clamp01(time / layer.attack) * Clamp01((seconds - time) / RELEASE_SECONDS);
        return edges * std::pow(Clamp01(1 - time / seconds), layer.decay);
    };
    const float rumbleRate = 1 - std::exp(-2 * PI * layer.highPass / RATE);
    LowPass lowPass;
    float rumble = 0;
    float phase = 0;
    float level = 0;

    for (std::size_t first = 0; first < output.size() && !stop.stop_requested(); first += BLOCK) {
        const float time = static_cast<float>(first) / RATE;
        const float bend = 1 + layer.vibrato.y * Sine(glm::fract(time * layer.vibrato.x));
        const float advance = Sweep(pitch, time / seconds) * bend / RATE;
        const float levelStep = (envelope(first + BLOCK) - level) / BLOCK;
        if (layer.lowPass.x > 0)
            lowPass.Tune(Sweep(layer.lowPass, time / seconds), layer.resonance);

        for (float& mixed : output.subspan(first, std::min(BLOCK, output.size() - first))) {
            float sample = Oscillate(layer.wave, phase, level, noise);
            if (layer.lowPass.x > 0)
                sample = lowPass.Filter(sample);
            rumble += (sample - rumble) * rumbleRate;
            sample -= rumble;
            if (layer.drive > 0)
                sample = std::tanh(sample * (1 + layer.drive));
            mixed += sample * level * layer.volume;
            level += levelStep;
            phase += advance;
            phase -= phase >= 1 ? 1 : 0;
        }
    }
}

/// One plane of samples for each channel.
using Planes = std::vector<std::vector<float>>;

/// Calls `visit` for every sample from `first` to `end`, in order, and looks for a stop at every block: a tune's whole
/// length may take a while. False when it stopped.
template <class Visit>
bool EachSample(std::size_t first, std::size_t end, const std::stop_token& stop, const Visit& visit) {
    for (; first < end; first += BLOCK) {
        if (stop.stop_requested())
            return false;
        for (std::size_t i = first, last = std::min(first + BLOCK, end); i < last; ++i)
            visit(i);
    }
    return !stop.stop_requested();
}

/// Equal power, so that a layer sounds as loud wherever it stands.
std::array<float, 2> PanGains(const SoundLayer& layer, std::size_t channels) {
    if (channels == 1)
        return {1, 0};
    const float angle = (layer.pan + 1) * PI / 4;
    return {std::cos(angle), std::sin(angle)};
}

void MixLayer(const SoundLayer& layer, Planes& planes, RandomGenerator& noise, const std::stop_token& stop) {
    const std::size_t size = planes[0].size();
    const std::array<float, 2> gains = PanGains(layer, planes.size());
    std::vector<float> note;
    const auto mix = [&](Vector2 pitch, int step, int steps) {
        if (stop.stop_requested())
            return;
        const std::size_t first = std::min(ToSamples(layer.start + static_cast<float>(step) * layer.step), size);
        const std::size_t count = ToSamples(layer.length + static_cast<float>(steps - 1) * layer.step);
        note.assign(std::min(count, size - first), 0);
        MixNote(layer, pitch, note, noise, stop);
        for (std::size_t channel = 0; channel < planes.size(); ++channel)
            EachSample(0, note.size(), stop,
                       [&](std::size_t i) { planes[channel][first + i] += note[i] * gains[channel]; });
    };
    for (int round = 0; round < layer.repeat; ++round) {
        if (layer.notes.steps == 0)
            mix(layer.pitch, round, 1);
        for (const Melody::Note& note : layer.notes.notes)
            mix(Vector2{note.frequency}, round * layer.notes.steps + note.step, note.length);
    }
}

/// Each echo comes back from the other side in stereo, which widens the sound.
bool AddEchoes(const SoundRecipe& recipe, Planes& planes, const std::stop_token& stop) {
    const std::size_t lag = ToSamples(recipe.echo.x);
    if (lag == 0)
        return true;
    std::vector<float>& left = planes.front();
    std::vector<float>& right = planes.back();
    return EachSample(lag, left.size(), stop, [&](std::size_t i) {
        const float fromRight = right[i - lag];
        left[i] += fromRight * recipe.echo.y;
        if (&left != &right)
            right[i] += left[i - lag] * recipe.echo.y;
    });
}

/// What rings past the end of a loop sounds again from its start.
bool FoldLoop(const SoundRecipe& recipe, Planes& planes, const std::stop_token& stop) {
    const std::size_t period = ToSamples(recipe.loop);
    if (period == 0)
        return true;
    for (std::vector<float>& plane : planes) {
        if (!EachSample(period, plane.size(), stop, [&](std::size_t i) { plane[i % period] += plane[i]; }))
            return false;
        plane.resize(period);
    }
    return true;
}

/// Interleaved, with the loudest sample at the recipe's peak.
std::vector<std::int16_t> Normalise(const SoundRecipe& recipe, const Planes& planes, const std::stop_token& stop) {
    float loudest = 1e-6f;
    for (const std::vector<float>& plane : planes)
        if (!EachSample(0, plane.size(), stop, [&](std::size_t i) { loudest = std::max(loudest, std::abs(plane[i])); }))
            return {};
    const float gain = recipe.peak * INT16_MAX / loudest;
    const std::size_t channels = planes.size();
    std::vector<std::int16_t> samples(planes[0].size() * channels);
    if (!EachSample(0, samples.size(), stop, [&](std::size_t i) {
            samples[i] = static_cast<std::int16_t>(planes[i % channels][i / channels] * gain);
        }))
        return {};
    return samples;
}

} // namespace

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, const std::stop_token& stop) {
    float end = recipe.loop;
    for (const SoundLayer& layer : recipe.layers)
        end = std::max(end, layer.End());
    const auto channels = static_cast<std::size_t>(recipe.Channels());
    Planes planes(channels, std::vector<float>(ToSamples(end + recipe.echo.x * AUDIBLE_ECHOES) + 1));

    RandomGenerator noise;
    for (const SoundLayer& layer : recipe.layers)
        MixLayer(layer, planes, noise, stop);
    if (stop.stop_requested() || !AddEchoes(recipe, planes, stop) || !FoldLoop(recipe, planes, stop))
        return {};
    return Normalise(recipe, planes, stop);
}

} // namespace fenceline
