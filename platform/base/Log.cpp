/*
 * Prints log lines to stderr and raises `Log::OnMessage` for them, by way of a post when the
 * caller is not on the main thread. Info is printed only when verbose, yet still announced.
 */
#include "platform/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

#include "platform/base/MainThread.h"

namespace engine {

namespace {

constexpr std::array PREFIXES{"", "warning: ", "error: ", "exception: "};

std::atomic<bool> s_verbose = false;

void Announce(LogType type, const std::string& text) {
    // What a listener logs is printed but not announced, or it would feed itself for ever.
    static bool announcing = false;
    // A plain flag is enough, since `Announce` runs on the main thread alone.
    if (announcing) return;
    announcing = true;
    Log::OnMessage.Raise(type, text);
    announcing = false;
}

}  // namespace

void Log::SetVerbose(bool verbose) {
    s_verbose = verbose;
}

void Log::Write(LogType type, std::string_view text) {
    if (type != LogType::Info || s_verbose) {
        const std::string line = fmt::format("{}{}\n", PREFIXES[std::size_t(type)], text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (MainThread::IsCurrent()) {
        Announce(type, std::string(text));
    } else {
        // Takes a copy, since the viewed text may be gone by the time this runs.
        MainThread::Post([type, line = std::string(text)] { Announce(type, line); });
    }
}

void Log::CurrentException() {
    try {
        // Call this only while an exception is being handled; a rethrow without one ends the
        // process.
        throw;
    } catch (const std::exception& exception) {
        Write(LogType::Exception, exception.what());
    } catch (...) {
        Write(LogType::Exception, "Unknown exception");
    }
}

}  // namespace engine
