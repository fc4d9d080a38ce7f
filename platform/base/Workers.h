/// Work that is done off the main thread. A job touches only what it was handed, and never an object or a `Ref`.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/base/Future.h"
#include "platform/base/MainThread.h"

namespace engine {

/// A queue of jobs with its own threads, which start on first use. With one thread the jobs run in order.
class Workers {
public:
    explicit Workers(int threadCount = 1);

    /// Waits for the queued jobs.
    ~Workers();

    /// The pool for jobs that need no order.
    static Workers& Shared();

    /// Blocks until every queue of the process is empty; quitting does this.
    static void WaitForAll();

    /// Queues `job`; its result or exception arrives on the main thread.
    template <class Job>
    auto Run(Job job) {
        using Returned = std::invoke_result_t<Job&>;
        using Result = std::conditional_t<std::is_void_v<Returned>, Done, Returned>;
        Future<Result> future;
        // The future is moved on, so that its last copy, with the callbacks, never dies on the worker.
        Queue([job = std::move(job), future]() mutable {
            std::optional<Result> result;
            std::exception_ptr error;
            try {
                if constexpr (std::is_void_v<Returned>) {
                    job();
                    result.emplace();
                } else {
                    result = job();
                }
            } catch (...) {
                error = std::current_exception();
            }
            MainThread::Post(
                [future = std::move(future), result = std::move(result), error = std::move(error)]() mutable {
                    result ? future.Resolve(std::move(*result)) : future.Fail(error);
                });
        });
        return future;
    }

    /// Queues a job that answers nobody; what it throws is logged.
    void Queue(std::function<void()> job);

    /// Blocks until this queue is empty and its threads are idle.
    void Wait();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
