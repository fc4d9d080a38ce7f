/*
 * Each `Workers` has its own queue and threads, while one lock guards all queues and the counts of
 * unfinished jobs. A job counts from `Queue` until it has run and been destroyed, and `Wait` and
 * `WaitForAll` sleep until their count is zero. Threads are added as jobs come in and end once
 * their queue is closing and empty.
 */
#include "platform/base/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

namespace {

constexpr int SHARED_THREADS = 4;

/// One lock serves all queues: jobs are few, and quitting waits on them all at once.
struct Board {
    std::mutex mutex;
    std::condition_variable jobFinished;
    int unfinished = 0;
};

/// Never freed: static queues use it in their destructors.
Board& TheBoard() {
    static auto& board = *new Board;
    return board;
}

}  // namespace

struct Workers::State {
    struct Job {
        std::function<void()> run;
        PendingWork pending;
    };

    void Serve() {
        std::unique_lock lock(TheBoard().mutex);
        while (true) {
            jobQueued.wait(lock, [this] { return closing || !jobs.empty(); });
            // No job after the wait means that the queue is closing; while jobs remain they are
            // still run, so closing drops none.
            if (jobs.empty()) return;
            {
                // The inner scope destroys the job, with its captures and its `PendingWork`,
                // before the counts fall and while the lock is free. A waiter therefore never
                // wakes while the job still holds anything.
                const Job job = std::move(jobs.front());
                jobs.pop_front();
                lock.unlock();
                Guarded(job.run);
            }
            lock.lock();
            --unfinished;
            --TheBoard().unfinished;
            TheBoard().jobFinished.notify_all();
        }
    }

    std::size_t threadCount = 1;
    std::vector<std::thread> threads;
    std::condition_variable jobQueued;
    std::deque<Job> jobs;
    int unfinished = 0;
    bool closing = false;
};

Workers::Workers(int threadCount) : m_state(std::make_unique<State>()) {
    m_state->threadCount = std::size_t(threadCount);
}

Workers::~Workers() {
    {
        const std::lock_guard lock(TheBoard().mutex);
        m_state->closing = true;
    }
    m_state->jobQueued.notify_all();
    // Joined without the lock, which the threads need in order to finish.
    for (std::thread& thread : m_state->threads) thread.join();
}

Workers& Workers::Shared() {
    static Workers shared(SHARED_THREADS);
    return shared;
}

void Workers::WaitForAll() {
    std::unique_lock lock(TheBoard().mutex);
    TheBoard().jobFinished.wait(lock, [] { return TheBoard().unfinished == 0; });
}

void Workers::Queue(std::function<void()> job) {
    const std::lock_guard lock(TheBoard().mutex);
    m_state->jobs.push_back({std::move(job), PendingWork()});
    ++m_state->unfinished;
    ++TheBoard().unfinished;
    // Running jobs count too, so a thread is added only when there are more jobs than threads: a
    // second job starts a second thread if the first is still unfinished, and otherwise reuses the
    // idle one.
    if (m_state->threads.size() < std::min(m_state->threadCount, std::size_t(m_state->unfinished))) {
        m_state->threads.emplace_back(&State::Serve, m_state.get());
    }
    m_state->jobQueued.notify_one();
}

void Workers::Wait() {
    std::unique_lock lock(TheBoard().mutex);
    TheBoard().jobFinished.wait(lock, [this] { return m_state->unfinished == 0; });
}

}  // namespace engine
