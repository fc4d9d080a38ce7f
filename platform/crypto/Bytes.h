/// A string's bytes as the cryptography library takes them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline const unsigned char* ReadableBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace engine
