/// Notifications with any number of listeners. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

using ListenerId = std::uint64_t;

/// The bookkeeping that does not depend on an event's arguments.
class EventBase {
public:
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner);
    void Unsubscribe(ListenerId id);
    void Clear();
    std::size_t ListenerCount() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
        bool IsLive() const { return !removed && (forever || owner); }

        ListenerId id = 0;
        Ref<const Tracked> owner;
        bool forever = false;
        bool removed = false;
    };

    ListenerId Add(std::shared_ptr<Listener> listener, const Tracked* owner, bool forever);
    void ForEach(const std::function<void(Listener&)>& call);

private:
    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

/// Listeners are called in the order in which they subscribed. One that is added while the event is being raised waits
/// for the next time, one that is removed is not called any more, and one that throws is logged and stops no other.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    /// Listens until `owner` is gone, so the callback may capture it.
    ListenerId Subscribe(const Tracked* owner, Callback callback) {
        return Add(std::make_shared<Typed>(std::move(callback)), owner, false);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// For what lives as long as the process.
    ListenerId SubscribeForever(Callback callback) {
        return Add(std::make_shared<Typed>(std::move(callback)), nullptr, true);
    }

    void Raise(Args... args) {
        ForEach([&](Listener& listener) { static_cast<Typed&>(listener).callback(args...); });
    }

private:
    struct Typed : Listener {
        explicit Typed(Callback function) : callback(std::move(function)) {}
        Callback callback;
    };
};

}  // namespace engine
