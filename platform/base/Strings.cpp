/*
 * Splits, joins, trims, searches and recases text byte by byte, without a locale. `Trim` returns a
 * view into the caller's text, which must outlive it; the others that yield text build new
 * strings.
 */
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Both alphabets are equally long, so one width serves either direction: 'C' is 2 past 'A'
        // and becomes 'c', 2 past 'a'. Other bytes stay as they are.
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = char(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // With no separator left, `end` is `npos` and this takes the whole rest. "a,,b" gives "a",
        // "" and "b".
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Text of blanks alone must leave here, since `substr` throws when it starts at `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not replaced again: "a" to "aa"
    // turns "aba" into "aabaa". An empty `from` changes nothing.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace engine
