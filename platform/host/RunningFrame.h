/// Lets other threads see whether the main thread is still in the frame that it was in.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// The host holds one for the length of each frame.
class RunningFrame {
public:
    static constexpr std::uint64_t NONE = 0;

    RunningFrame() { s_current = ++s_count; }
    RunningFrame(const RunningFrame&) = delete;
    RunningFrame& operator=(const RunningFrame&) = delete;
    ~RunningFrame() { s_current = NONE; }

    /// Another number for each frame, and `NONE` between frames.
    static std::uint64_t Current() { return s_current; }

private:
    static inline std::uint64_t s_count = 0;
    static inline std::atomic<std::uint64_t> s_current = NONE;
};

}  // namespace engine
