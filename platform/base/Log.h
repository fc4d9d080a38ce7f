/// The engine log: lines on standard error, and a hook for whoever wants to read along.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/base/Event.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

/// May be written from any thread. With one argument the text is taken as it stands, with more it is a format.
class Log {
public:
    /// Raised on the main thread for every line, printed or not.
    static inline Event<LogType, const std::string&> OnMessage;

    /// Plain information is printed only when verbose.
    static void SetVerbose(bool verbose);

    static void Write(LogType type, std::string_view text);
    static void Info(std::string_view text) { Write(LogType::Info, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Logs the exception that is being handled; call it from a catch block.
    static void CurrentException();
};

/// Runs a callback of somebody else's: what it throws is logged, and the caller goes on. False if it threw.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace engine
