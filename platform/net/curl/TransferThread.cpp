/*
 * Runs all requests on one thread over one curl multi handle. `Start` and `Cancel` queue orders
 * under the mutex and wake the thread; `Serve` takes the whole queue, adds or erases transfers,
 * lets curl work, reports those that ended, and sleeps until there is more to do. While it runs,
 * other threads touch the multi handle only to wake it.
 */
#include "platform/net/curl/TransferThread.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

/// The library wakes sooner whenever there is something to do.
constexpr int IDLE_MILLISECONDS = 60'000;

}  // namespace

TransferThread::TransferThread(OnFinished onFinished) : m_onFinished(std::move(onFinished)) {
    // Here and not on the thread: the TLS library's exit handler must be registered before this object's destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_thread = std::thread(&TransferThread::Serve, this);
}

TransferThread::~TransferThread() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    curl_multi_wakeup(m_multi);
    // `Serve` destroys its transfers as it returns, which detaches them from the multi handle
    // before that is freed.
    m_thread.join();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void TransferThread::Send(Order order) {
    {
        const std::lock_guard lock(m_mutex);
        m_orders.push_back(std::move(order));
    }
    curl_multi_wakeup(m_multi);
}

std::optional<std::vector<TransferThread::Order>> TransferThread::TakeOrders() {
    const std::lock_guard lock(m_mutex);
    // Closing wins over orders still queued. An empty queue yields an empty list, which keeps the
    // loop running.
    if (m_closing) return std::nullopt;
    return std::exchange(m_orders, {});
}

void TransferThread::Serve() {
    std::map<std::uint64_t, Transfer> transfers;
    while (auto orders = TakeOrders()) {
        for (auto& [id, start] : *orders) {
            if (start) {
                // Built in place, since curl needs a fixed address. An id already in use starts
                // nothing.
                transfers.try_emplace(id, m_multi, std::move(*start));
            } else {
                transfers.erase(id);
            }
        }

        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            const auto ended = std::ranges::find(transfers, message->easy_handle,
                                                 [](const auto& entry) { return entry.second.Handle(); });
            m_onFinished(ended->first, ended->second.TakeResponse(message->data.result));
            transfers.erase(ended);
        }
        // A wake-up sent before this call makes it return at once, so no order is slept through.
        curl_multi_poll(m_multi, nullptr, 0, IDLE_MILLISECONDS, nullptr);
    }
}

}  // namespace engine
