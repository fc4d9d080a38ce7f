/// The system's clipboard. Without a window it is one of our own.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    /// For a host that has a real one.
    static inline std::function<std::string()> read;
    static inline std::function<void(const std::string&)> write;

    static std::string Text() { return read ? read() : s_text; }
    static void SetText(const std::string& text) { write ? write(text) : void(s_text = text); }

private:
    static inline std::string s_text;
};

}  // namespace engine
