/// How other threads hand work to the main thread.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class MainThread {
public:
    static bool IsCurrent();

    /// From any thread: `message` runs at the start of a coming frame, after those posted before it.
    static void Post(std::function<void()> message);

    /// Runs what has been posted so far.
    static void Deliver();

    /// Whether a message is waiting or some `PendingWork` is held.
    static bool ExpectsMessages();
};

/// Held while something that takes real time is under way, such as a request, so that a host with a simulated clock
/// does not run ahead of it. It may be copied and dropped on any thread.
class PendingWork {
public:
    PendingWork();

    /// Whether any is held.
    static bool Exists();

private:
    std::shared_ptr<void> m_count;
};

}  // namespace engine
