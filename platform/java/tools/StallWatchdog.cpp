#include "platform/java/tools/StallWatchdog.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/host/RunningFrame.h"

namespace engine {

namespace {

constexpr int LOOKS_PER_TIMEOUT = 10;

/// Counts its looks rather than reading the clock: a suspended process sleeps through them, and has not stalled.
void Watch(std::stop_token stop, std::chrono::milliseconds interval, const std::function<void()>& report) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    std::uint64_t lastSeen = RunningFrame::NONE;
    int looks = 0;
    while (!stopped.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
        const std::uint64_t frame = RunningFrame::Current();
        looks = std::exchange(lastSeen, frame) == frame && frame != RunningFrame::NONE ? looks + 1 : 0;
        if (looks == LOOKS_PER_TIMEOUT) report();
    }
}

}  // namespace

StallWatchdog::StallWatchdog(std::chrono::milliseconds timeout, std::function<void()> report)
    : m_thread(Watch, timeout / LOOKS_PER_TIMEOUT, std::move(report)) {}

}  // namespace engine
