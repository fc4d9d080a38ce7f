/// Stepping through UTF-8 by character. Positions are bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The character at `position`, which then moves past it; U+FFFD for bytes that are none.
char32_t Next(std::string_view text, std::size_t& position);

/// Where the character before `position` begins; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t position);

std::size_t Length(std::string_view text);

/// The first `count` characters, or all if there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);

/// With U+FFFD for what is not UTF-8.
std::string Repair(std::string_view text);

}  // namespace engine::utf8
