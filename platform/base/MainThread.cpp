/*
 * Other threads leave callbacks in one locked list, which the main thread empties and runs; an
 * atomic counter tells whether work that may yet post is still under way.
 */
#include "platform/base/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> messages;
};

/// Never freed: a thread may still post while the statics are being destroyed.
Mailbox& TheMailbox() {
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

const std::thread::id MAIN_THREAD = std::this_thread::get_id();
std::atomic<int> s_pendingWork = 0;

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == MAIN_THREAD;
}

void MainThread::Post(std::function<void()> message) {
    const std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().messages.push_back(std::move(message));
}

void MainThread::Deliver() {
    std::vector<std::function<void()>> messages;
    {
        const std::lock_guard lock(TheMailbox().mutex);
        // Swapped out so that the callbacks run without the lock: one that posts again does not
        // deadlock, and its message waits for the next call.
        messages.swap(TheMailbox().messages);
    }
    for (const auto& message : messages) Guarded(message);
}

bool MainThread::ExpectsMessages() {
    const std::lock_guard lock(TheMailbox().mutex);
    return s_pendingWork > 0 || !TheMailbox().messages.empty();
}

// The pointer is null, yet its deleter still runs once, when the last copy goes.
PendingWork::PendingWork() : m_count(nullptr, [](void*) { --s_pendingWork; }) {
    ++s_pendingWork;
}

bool PendingWork::Exists() {
    return s_pendingWork > 0;
}

}  // namespace engine
