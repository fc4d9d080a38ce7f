/// Notices a frame that does not end. The time between frames never counts, so neither a minimised window nor a host
/// that waits for its next command is a stall.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine {

class StallWatchdog {
public:
    /// `report` is called on the watchdog's thread, once for each frame that outlasts `timeout`.
    StallWatchdog(std::chrono::milliseconds timeout, std::function<void()> report);

private:
    std::jthread m_thread;
};

}  // namespace engine
