/*
 * Turns written melodies into timed notes and rejects recipes whose numbers are out of range.
 * `ReadJson` gives each word but a bar line one step and passes the notes to `AddChord`, while the
 * two `Check` methods test the values that the synthesizer later divides by or sizes its buffers
 * from.
 */
#include "Engine/Audio/SoundRecipe.h"

#include <sstream>

namespace fenceline {
namespace {

constexpr float LONGEST_SOUND = 120;

std::optional<float> FrequencyOf(std::string_view note) {
    // A letter's index is its number of semitones above C, with spaces for the black keys: D is 2,
    // A is 9.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    if (note.size() < 2 || note.size() > 3 || note.back() < '0' || note.back() > '8')
        return std::nullopt;
    const std::size_t letter = SEMITONES.find(note[0]);
    if (letter == std::string_view::npos || (note.size() == 3 && note[1] != '#' && note[1] != 'b'))
        return std::nullopt;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // Octaves start at C, hence the 9 that brings A4 to 0. C4 gives 0 + 0 + 0 - 9 = -9, or about
    // 261.6 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

void AddChord(const JsonNode& node, const std::string& chord, Melody& melody) {
    std::istringstream names{chord};
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<float> frequency = FrequencyOf(name);
        if (!frequency)
            node.Fail("\"" + name + "\" is not a note");
        // Every note of the chord gets the same step, as only the caller moves `steps` on.
        melody.notes.push_back({melody.steps, 1, *frequency});
    }
}

} // namespace

void ReadJson(const JsonNode& node, Melody& melody) {
    melody = {};
    // Steps run on from one line of an array to the next, so a dash may open a line and hold the
    // last note of the line before.
    for (const JsonNode& line : node.IsArray() ? node.Items() : std::vector{node}) {
        std::istringstream words{line.AsString()};
        for (std::string word; words >> word;) {
            if (word == "|")
                continue;
            if (word == "-") {
                // Only notes that end exactly here grow, so a dash holds a whole chord but does
                // nothing after a rest. In "C4 - . -" the note reaches length 2 at the first dash;
                // at the second, 0 + 2 is not 3.
                for (Melody::Note& note : melody.notes)
                    note.length += note.step + note.length == melody.steps ? 1 : 0;
            } else if (word != ".") {
                AddChord(line, word, melody);
            }
            ++melody.steps;
        }
    }
}

void SoundLayer::Check(const JsonNode& node) const {
    Require(pitch.x > 0 && pitch.y > 0 && std::max(pitch.x, pitch.y) <= 16000, node, "pitch",
            "must be from 0 to 16000");
    Require(start >= 0, node, "start", "can't be negative");
    Require(length > 0, node, "length", "must be above 0");
    Require(step > 0, node, "step", "must be above 0");
    Require(repeat >= 1 && repeat <= 1000, node, "repeat", "must be from 1 to 1000");
    Require(std::abs(volume) <= 100, node, "volume", "must be at most 100");
    Require(attack > 0, node, "attack", "must be above 0");
    Require(decay >= 0, node, "decay", "can't be negative");
    // Both ends or neither: the sweep between them works by their ratio, which a zero at one end
    // would break.
    Require(lowPass == Vector2{} || (lowPass.x > 0 && lowPass.y > 0), node, "lowPass", "must be above 0 at both ends");
    Require(resonance >= 0 && resonance <= 0.95f, node, "resonance", "must be from 0 to 0.95");
    Require(highPass >= 0, node, "highPass", "can't be negative");
    Require(std::abs(vibrato.y) < 1, node, "vibrato", "must bend by less than 1");
    Require(std::abs(pan) <= 1, node, "pan", "must be from -1 to 1");
    Require(End() <= LONGEST_SOUND, node, "length", "makes the sound longer than two minutes");
}

float SoundLayer::End() const {
    // A plain pitch counts as one step per repeat. With 8 steps, 2 repeats, a step of 0.1 and a
    // length of 0.2, the end is 15 * 0.1 + 0.2 = 1.7 seconds after `start`.
    const float steps = static_cast<float>(std::max(notes.steps, 1)) * static_cast<float>(repeat);
    return start + (steps - 1) * step + length;
}

void SoundRecipe::Check(const JsonNode& node) const {
    Require(!layers.empty(), node, "layers", "can't be empty");
    Require(peak > 0 && peak <= 1, node, "peak", "must be above 0 and at most 1");
    Require(loop == 0 || (loop >= 0.01f && loop <= LONGEST_SOUND), node, "loop", "must be from 0.01 to 120");
    Require(echo.x >= 0 && echo.x <= 2 && echo.y >= 0 && echo.y <= 0.6f, node, "echo", "is at most [2, 0.6]");
}

int SoundRecipe::Channels() const {
    return std::ranges::any_of(layers, [](const SoundLayer& layer) { return layer.pan != 0; }) ? 2 : 1;
}

} // namespace fenceline
