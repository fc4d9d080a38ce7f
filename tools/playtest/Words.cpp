/*
 * Splits a script line into words up front and hands them out from the front of a queue, turning a
 * missing, surplus or malformed word into a `Failure`.
 */
#include "tools/playtest/Words.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/base/Strings.h"

namespace tools {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // "#" counts only where a word would begin, so "a#b" stays one word.
    for (std::string word; stream >> std::ws && !stream.eof() && stream.peek() != '#'; m_words.push_back(word)) {
        if (!(stream >> std::quoted(word))) throw Failure("a quote is not closed");
    }
}

std::string Words::Take() {
    if (Empty()) throw Failure("an argument is missing");
    std::string word = std::move(m_words.front());
    m_words.pop_front();
    return word;
}

float Words::TakeNumber() {
    return ToNumber(Take());
}

void Words::ExpectEnd() const {
    if (!Empty()) throw Failure("\"" + m_words.front() + "\" is one argument too many");
}

float ToNumber(const std::string& word) {
    const auto number = engine::ParseNumber<float>(word);
    // Infinities and NaN are refused along with text that does not parse.
    if (!number || !std::isfinite(*number)) throw Failure("\"" + word + "\" is not a number");
    return *number;
}

}  // namespace tools
