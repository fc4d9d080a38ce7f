/*
 * Each live `Tracked` holds a slot in one table, and a handle names that slot with the generation
 * it was issued for. Retiring raises the generation, so old handles stop matching even when the
 * slot is used again.
 */
#include "platform/base/Ref.h"

#include <stdexcept>

namespace engine {

namespace {

/// Never freed: a static `Tracked` may outlive any other static.
std::vector<std::uint32_t>& FreeSlots() {
    static auto& free = *new std::vector<std::uint32_t>;
    return free;
}

}  // namespace

Tracked::Slot* Tracked::s_slots = nullptr;

Tracked::Tracked() {
    static auto& slots = *new std::vector<Slot>;
    if (FreeSlots().empty()) {
        FreeSlots().push_back(std::uint32_t(slots.size()));
        slots.push_back({nullptr, 1});
        // Growing the vector may move it, so the pointer that `Resolve` reads is renewed.
        s_slots = slots.data();
    }
    const std::uint32_t index = FreeSlots().back();
    FreeSlots().pop_back();
    slots[index].target = this;
    m_handle = {index, slots[index].generation};
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // A cleared handle lets the destructor follow an early call harmlessly.
    if (m_handle.generation == 0) return;
    s_slots[m_handle.index] = {nullptr, m_handle.generation + 1};
    FreeSlots().push_back(m_handle.index);
    m_handle = {};
}

void Tracked::ThrowEmpty() {
    throw std::logic_error("Followed a reference that is empty or whose target is gone");
}

}  // namespace engine
