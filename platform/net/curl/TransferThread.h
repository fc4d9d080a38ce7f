/// The one thread on which all requests run.
#pragma once

#include <functional>
#include <mutex>
#include <thread>

#include "platform/net/curl/Transfer.h"

namespace engine {

class TransferThread {
public:
    using OnFinished = std::function<void(std::uint64_t id, WebResponse response)>;

    /// `onFinished` is called on the thread.
    explicit TransferThread(OnFinished onFinished);

    /// Drops the requests that are under way.
    ~TransferThread();

    void Start(std::uint64_t id, TransferDef def) { Send({id, std::move(def)}); }
    void Cancel(std::uint64_t id) { Send({id, std::nullopt}); }

private:
    struct Order {
        std::uint64_t id;
        std::optional<TransferDef> start;
    };

    void Send(Order order);

    /// Nothing once the thread is to end.
    std::optional<std::vector<Order>> TakeOrders();
    void Serve();

    OnFinished m_onFinished;
    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::vector<Order> m_orders;
    bool m_closing = false;
    std::thread m_thread;
};

}  // namespace engine
