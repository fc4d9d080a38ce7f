/*
 * Holds an event's listeners and calls them in turn, each under guard. Removal flags the shared
 * listener as well as erasing it, so a raise that is walking its own copy of the list passes over
 * it.
 */
#include "platform/base/Event.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace engine {

void EventBase::Unsubscribe(const Tracked* owner) {
    // Listeners that stay for ever have a null owner, so a null `owner` must not match them.
    RemoveIf([owner](const Listener& listener) { return !listener.forever && listener.owner == owner; });
}

void EventBase::Unsubscribe(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

std::size_t EventBase::ListenerCount() const {
    return std::ranges::count_if(m_listeners, &Listener::IsLive);
}

ListenerId EventBase::Add(std::shared_ptr<Listener> listener, const Tracked* owner, bool forever) {
    static ListenerId lastId = 0;
    // Listeners whose owner is gone may linger in the list until now; `IsLive` keeps them from
    // being called or counted.
    RemoveIf([](const Listener& old) { return !old.IsLive(); });
    listener->id = ++lastId;
    listener->owner = owner;
    listener->forever = forever;
    m_listeners.push_back(std::move(listener));
    return lastId;
}

void EventBase::ForEach(const std::function<void(Listener&)>& call) {
    // A copy, since a listener may change the list or delete the event itself.
    for (const auto& listener : std::vector(m_listeners)) {
        if (listener->IsLive()) Guarded([&] { call(*listener); });
    }
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    for (const auto& listener : m_listeners) listener->removed |= matches(*listener);
    std::erase_if(m_listeners, [](const auto& listener) { return listener->removed; });
}

}  // namespace engine
