#pragma once

#include "Engine/Assets/JsonBinding.h"

#include <vector>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(Waveform, Sine, Triangle, Square, Saw, Noise, Bell)

/// A line of notes, one to a step: "C4 E4 G4+C5 - . F#3". A dash holds the last note, a dot rests, a plus joins a
/// chord and a bar line is only for the eye.
struct Melody {
    struct Note {
        int step;
        int length; ///< In steps.
        float frequency;
    };

    std::vector<Note> notes;
    int steps = 0;
};
void ReadJson(const JsonNode& node, Melody& melody);

/// One oscillator with its envelope and filters. A pair sweeps from its first value to its second over a note.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    Vector2 pitch{440}; ///< Hertz; not used with `notes`.
    Melody notes;
    float start = 0;     ///< Seconds into the sound.
    float length = 0.2f; ///< Seconds that a note of one step rings.
    float step = 0.1f;   ///< Seconds from one note, or one repeat of a plain pitch, to the next.
    int repeat = 1;
    float volume = 1;
    float attack = 0.003f; ///< Seconds.
    float decay = 2;       ///< The power of the fade: 0 holds, 1 is straight, 5 is a click.
    Vector2 lowPass;       ///< Hertz; 0 for none.
    float resonance = 0;   ///< Of the low-pass filter, from 0 to 0.95.
    float highPass = 0;
    Vector2 vibrato; ///< Hertz, and the fraction by which the pitch bends.
    float drive = 0; ///< Overdrive; 3 is gritty.
    float pan = 0;   ///< From -1, all left, to 1, all right. A sound with any layer off the centre is in stereo.

    void Check(const JsonNode& node) const;
    float End() const;
};
BOOST_DESCRIBE_STRUCT(SoundLayer, (),
                      (wave, pitch, notes, start, length, step, repeat, volume, attack, decay, lowPass, resonance,
                       highPass, vibrato, drive, pan))

struct SoundRecipe {
    static constexpr std::string_view FOLDER = "sounds";

    std::vector<SoundLayer> layers;
    float peak = 0.5f; ///< The loudest sample, from 0 to 1.
    float loop = 0;    ///< Seconds. What rings past the end is folded onto the start, so the seam can't click.
    Vector2 echo;      ///< Seconds, and how much of each echo comes back; in stereo, from the other side.

    void Check(const JsonNode& node) const;
    int Channels() const;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (layers, peak, loop, echo))

} // namespace fenceline
