/// Digests, and the ways to write bytes as text. Bytes travel in strings. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 32 and 64 bytes.
std::string Sha256(std::string_view bytes);
std::string Sha512(std::string_view bytes);

/// Two digits in lower case for each byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Passes over line breaks; nothing for what is otherwise not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
