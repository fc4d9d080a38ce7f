/// Routines: coroutines that spread their work over frames.
///
///     Routine Blink(int times) {
///         for (int i = 0; i < times; ++i) co_await Seconds(0.5f);
///     }
///
/// A routine can await what is declared here, a `Future`, or another routine. It takes its parameters by value and is
/// never a lambda that captures, since both would be gone by its second frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/Future.h"
#include "platform/scene/Component.h"

namespace engine {

struct RoutineState;

/// Something to await: the routine goes on in a later frame, in the first one in which the condition holds.
class Wait {
public:
    explicit Wait(std::function<bool()> condition, bool atEndOfFrame = false)
        : m_condition(std::move(condition)), m_atEndOfFrame(atEndOfFrame) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().state, waiting);
    }
    void await_resume() const {}

private:
    void Suspend(RoutineState& state, std::coroutine_handle<> waiting);

    std::function<bool()> m_condition;
    bool m_atEndOfFrame;
};

Wait NextFrame();

/// After the drawing of this very frame, or of the next if that is past.
Wait EndOfFrame();

Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

template <class T>
auto operator co_await(Future<T> future) {
    struct Awaiter : Wait {
        explicit Awaiter(Future<T> awaited) : Wait([awaited] { return awaited.IsDone(); }), future(awaited) {}
        bool await_ready() const { return future.IsDone(); }
        T await_resume() const { return future.Get(); }
        Future<T> future;
    };
    return Awaiter(std::move(future));
}

namespace routine_detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
            return ended.promise().caller;
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T returned) { value = std::move(returned); }
    std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
};

}  // namespace routine_detail

/// A routine that gives a `T` to the routine that awaits it. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : routine_detail::Promise<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Async() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        m_handle.promise().state = caller.promise().state;
        m_handle.promise().caller = caller;
        return m_handle;
    }
    T await_resume() {
        if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*m_handle.promise().value);
    }

private:
    friend class Routines;

    explicit Async(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

using Routine = Async<void>;

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Routines;

    std::weak_ptr<RoutineState> m_state;
};

class Routines {
public:
    /// Starts a routine that belongs to the process, or see `Component::StartRoutine`. What it throws is logged.
    static RoutineHandle Start(Routine routine, Component* owner = nullptr);

    /// For the host.
    static void Step(bool endOfFrame);
    static void Sweep();
    static void StopAll();

private:
    friend class RoutineHandle;

    static bool IsLive(const RoutineState& state);
    static void Resume(RoutineState& state);
};

}  // namespace engine
