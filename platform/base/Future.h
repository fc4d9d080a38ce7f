/// A result that arrives later on the main thread. Poll it, give it a callback, or await it in a routine.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

/// The result of work that has none.
struct Done {};

/// Copies share one result. Only the main thread may look at it or settle it.
template <class T = Done>
class Future {
public:
    bool IsDone() const { return m_state->value || m_state->error; }

    /// The result, once it is done; throws what the work threw.
    T& Get() const {
        if (m_state->error) std::rethrow_exception(m_state->error);
        return m_state->value.value();
    }

    /// Calls back when the result is there, at once if it already is. A failure is logged instead.
    void Then(std::function<void(const T&)> callback) const {
        m_state->callbacks.push_back(std::move(callback));
        if (IsDone()) Notify();
    }

    /// The same, unless `owner` is gone by then.
    void Then(const Tracked* owner, std::function<void(const T&)> callback) const {
        Then([alive = Ref(owner), callback = std::move(callback)](const T& result) {
            if (alive) callback(result);
        });
    }

    /// The first `Resolve` or `Fail` counts.
    void Resolve(T value) const {
        if (IsDone()) return;
        m_state->value = std::move(value);
        Notify();
    }

    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        m_state->error = std::move(error);
        Notify();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void(const T&)>> callbacks;
    };

    void Notify() const {
        const Future self = *this;  // a callback may drop the copy that is being settled
        std::vector<std::function<void(const T&)>> callbacks;
        callbacks.swap(m_state->callbacks);
        for (const auto& callback : callbacks) Guarded([&] { callback(self.Get()); });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace engine
