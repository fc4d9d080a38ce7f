/// Handles that know when their target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class Ref;

/// The base of all that a `Ref` can point at and that can own a subscription.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Empties every `Ref` to this ahead of its deletion.
    void Retire();

private:
    template <class T>
    friend class Ref;

    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 is no target
    };
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };

    static Tracked* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = s_slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }
    [[noreturn]] static void ThrowEmpty();

    static Slot* s_slots;
    Handle m_handle;
};

/// Stands in for a pointer wherever one would be stored. It reads as null once its target is gone, and throws when it
/// is followed in that state.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : m_handle(target ? target->m_handle : Tracked::Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Tracked::Resolve(m_handle)); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty();
        return target;
    }

private:
    Tracked::Handle m_handle;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine
