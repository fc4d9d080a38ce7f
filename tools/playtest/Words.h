/// The words of one line of a script, taken one by one.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace tools {

/// A command that could not be carried out; its text says what was found instead.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All of these throw `Failure` for a line that is not as expected.
class Words {
public:
    /// Blanks part the words, double quotes hold them together (`\"` is a quote inside them), "#" starts a comment.
    explicit Words(std::string_view line);

    bool Empty() const { return m_words.empty(); }
    std::string Take();
    float TakeNumber();
    float TakeNumberOr(float unlessGiven) { return Empty() ? unlessGiven : TakeNumber(); }
    void ExpectEnd() const;

private:
    std::deque<std::string> m_words;
};

float ToNumber(const std::string& word);

}  // namespace tools
