/// An event that any thread may raise, and give or take handlers. They run on the thread that raises it, where no
/// object can be touched, and so they are plain functions.
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

template <class... Args>
class SharedEvent {
public:
    using Handler = void (*)(Args...);

    void Add(Handler handler) {
        const std::lock_guard lock(m_mutex);
        m_handlers.push_back(handler);
    }

    /// Undoes one `Add`, if there was one.
    void Remove(Handler handler) {
        const std::lock_guard lock(m_mutex);
        if (const auto found = std::ranges::find(m_handlers, handler); found != m_handlers.end())
            m_handlers.erase(found);
    }

    /// Calls those that it has at this moment. One that throws is logged and stops no other.
    void Raise(Args... args) const {
        std::unique_lock lock(m_mutex);
        const std::vector<Handler> handlers = m_handlers;
        lock.unlock();
        for (const Handler handler : handlers) Guarded([&] { handler(args...); });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Handler> m_handlers;
};

}  // namespace engine
