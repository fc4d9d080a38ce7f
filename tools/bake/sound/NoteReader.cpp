/*
 * Turns the words of one track into timed notes. The current beat, the last length given and the
 * last chord read carry over from word to word, so words must arrive in the order of the score.
 * Notes and rests move the beat on, `@` sets it and a bar line merely checks it.
 */
#include "tools/bake/sound/NoteReader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "tools/bake/sound/Instrument.h"

namespace tools {
namespace {

constexpr double BEATS_PER_BAR = 4;
constexpr double FEWEST_BEATS = 0.01;
// Lengths such as a third of a beat do not add up exactly.
constexpr double BAR_TOLERANCE = 0.001;  // beats

/// Takes `mark` and what follows it off the end of `word`, and returns what followed.
std::optional<std::string> TakeSuffix(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos) return {};
    std::string suffix = word.substr(at + 1);
    word.erase(at);
    return suffix;
}

}  // namespace

void NoteReader::Read(std::string word, Track& track) {
    if (word == "|") {
        // `remainder` measures to the nearest bar line, so beat 3.9995 passes as well as 4.0005.
        if (std::abs(std::remainder(m_beat, BEATS_PER_BAR)) < BAR_TOLERANCE) return;
        throw ScoreError(fmt::format("a bar line falls inside a bar, at beat {:g}", m_beat));
    }
    if (word.starts_with('@')) {
        m_beat = ReadNumber(word.substr(1), 0, MOST_BEATS);
        return;
    }

    Note note;
    // Each suffix runs to the end of the word, so they come off from the last to the first:
    // `=/a:2!0.5` gives strength 0.5, then 2 beats, then the syllable `a`, and leaves `=`. The
    // length also holds for later words; strength and syllable do not.
    if (const auto strength = TakeSuffix(word, '!')) note.strength = float(ReadNumber(*strength, 0, 1));
    if (const auto beats = TakeSuffix(word, ':')) m_beatsPerNote = ReadNumber(*beats, FEWEST_BEATS, MOST_BEATS);
    note.syllable = TakeSuffix(word, '/').value_or("");
    if (!std::ranges::all_of(note.syllable, Voice::CanSay)) {
        throw ScoreError(fmt::format("the voice cannot say '{}'", note.syllable));
    }
    note.start = m_beat * m_secondsPerBeat;
    note.length = float(m_beatsPerNote * m_secondsPerBeat);
    m_beat += m_beatsPerNote;
    // A rest has moved the beat on by now, and leaves the chord for a later `=`.
    if (word == "r") return;

    if (word != "=") ReadChord(word);
    if (m_chord.empty()) throw ScoreError("there is no note to play again");
    // The mixer evens out single notes, so a chord of four plays each at half strength to keep
    // about the same power.
    note.strength /= std::sqrt(float(m_chord.size()));
    for (const std::vector<float>& pitches : m_chord) {
        note.pitches = pitches;
        track.notes.push_back(note);
        // Only the start shifts: at a strum of 0.014 s the third note begins 0.028 s late, at full
        // length.
        note.start += track.instrument->strum;
    }
}

// `+` parts notes that sound together and `>` the pitches of a glide. The chord is stored
// transposed, so `=` must not transpose it again.
void NoteReader::ReadChord(const std::string& text) {
    m_chord.clear();
    for (const std::string& glide : engine::Split(text, '+')) {
        std::vector<float>& pitches = m_chord.emplace_back();
        for (const std::string& pitch : engine::Split(glide, '>')) {
            pitches.push_back(ReadPitch(pitch) + m_transpose);
        }
    }
}

}  // namespace tools
