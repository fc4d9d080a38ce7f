/// The words of a score's line, and the numbers and pitches that they spell.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// What is wrong with a score.
struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

/// The words up to a comment.
Words SplitWords(const std::string& line);
double ReadNumber(std::string_view text, double least, double most);
/// "C4" is 60; "F#4" and "Gb4" are 66.
float ReadPitch(std::string_view text);

}  // namespace tools
