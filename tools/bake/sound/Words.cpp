/*
 * Splits a score's line into words and reads numbers and pitches from them. Text that does not fit
 * raises a ScoreError that quotes it.
 */
#include "tools/bake/sound/Words.h"

#include <sstream>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace tools {

Words SplitWords(const std::string& line) {
    Words words;
    std::istringstream in(line);
    // A comment has to start a word, so the sharp in "F#4" does not cut the line.
    for (std::string word; in >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

double ReadNumber(std::string_view text, double least, double most) {
    const auto number = engine::ParseNumber<double>(text);
    // Negating the whole range test also turns away NaN, for which both comparisons are false.
    if (!number || !(*number >= least && *number <= most)) {
        throw ScoreError(fmt::format("'{}' is not a number from {} to {}", text, least, most));
    }
    return *number;
}

float ReadPitch(std::string_view text) {
    constexpr std::string_view SEMITONES = "C.D.EF.G.A.B";
    const bool sharp = text.size() == 3 && text[1] == '#';
    const bool flat = text.size() == 3 && text[1] == 'b';
    // The length is tested first, so the characters of an empty text are not touched.
    if ((text.size() != 2 && !sharp && !flat) || text[0] < 'A' || text[0] > 'G' || text.back() < '1' ||
        text.back() > '8') {
        throw ScoreError(fmt::format("'{}' is not a pitch from C1 to B8", text));
    }
    const std::size_t octave = text.back() - '0';
    // A letter's index in SEMITONES is its distance from C: "F#4" is 5 * 12 + 5 + 1 = 66, and
    // "Cb4" is 59.
    return float((octave + 1) * SEMITONES.size() + SEMITONES.find(text[0]) + sharp - flat);
}

}  // namespace tools
