/*
 * Walks UTF-8 with ICU's macros. Counting, cutting and repairing all loop over `Next`, so they
 * agree on what is one character, malformed bytes included.
 */
#include "platform/render/text/Utf8.h"

#include <unicode/utf8.h>

namespace engine::utf8 {

char32_t Next(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    // Reads at `position` without a check of its own, so callers make sure that it is below the
    // size.
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), character);
    return char32_t(character);
}

std::size_t Previous(std::string_view text, std::size_t position) {
    // Skips trail bytes back to a lead byte: in "é", from 2 past 1 to 0.
    while (position > 0 && U8_IS_TRAIL(text[--position])) {
    }
    return position;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) Next(text, position);
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) Next(text, position);
    return text.substr(0, position);
}

std::string Repair(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t begin = position;
        repaired += Next(text, position) == U'\uFFFD' ? "\uFFFD" : text.substr(begin, position - begin);
    }
    return repaired;
}

}  // namespace engine::utf8
