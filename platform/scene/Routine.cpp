/*
 * Runs started routines over the frames. Awaiting a Wait puts the coroutine and its condition into
 * the RoutineState; Step polls the conditions, and Resume carries a routine on to its next wait or
 * its end. Stopping only marks a state as ended, and Sweep drops it later.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Time.h"
#include "platform/scene/World.h"

namespace engine {

struct RoutineState {
    explicit RoutineState(Routine started) : routine(std::move(started)) {}

    Routine routine;
    Ref<Component> owner;
    // Tells a routine whose owner is gone from one that never had an owner, as the Ref is empty in
    // both cases.
    bool hasOwner = false;
    std::uint32_t ownerEpoch = 0;
    bool ended = false;

    /// The innermost coroutine, and what it waits for.
    std::coroutine_handle<> waiting;
    std::function<bool()> condition;
    bool atEndOfFrame = false;
    std::int64_t waitingSinceFrame = 0;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> s_routines;

}  // namespace

void Wait::Suspend(RoutineState& state, std::coroutine_handle<> waiting) {
    state.waiting = waiting;
    state.condition = std::move(m_condition);
    state.atEndOfFrame = m_atEndOfFrame;
    state.waitingSinceFrame = Time::FrameCount();
}

Wait NextFrame() {
    // The delay comes from Step, which passes over a wait that began in the current frame.
    return Wait([] { return true; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, true);
}

Wait Seconds(float gameSeconds) {
    // The end is fixed by this call, not by the later co_await.
    return Wait([end = Time::Now() + gameSeconds] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Wait([end = Time::Realtime() + seconds] { return Time::Realtime() >= end; });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state && Routines::IsLive(*state);
}

void RoutineHandle::Stop() const {
    if (const auto state = m_state.lock()) state->ended = true;
}

RoutineHandle Routines::Start(Routine routine, Component* owner) {
    const auto state = s_routines.emplace_back(std::make_shared<RoutineState>(std::move(routine)));
    state->owner = owner;
    state->hasOwner = owner != nullptr;
    state->ownerEpoch = owner ? owner->m_routineEpoch : 0;
    state->routine.m_handle.promise().state = state.get();
    state->waiting = state->routine.m_handle;
    // Runs the routine up to its first wait before the caller gets its handle.
    Resume(*state);

    RoutineHandle handle;
    handle.m_state = state;
    return handle;
}

void Routines::Step(bool endOfFrame) {
    // By index, and only those that are here now: a routine may start others.
    for (std::size_t i = 0, count = s_routines.size(); i < count; ++i) {
        RoutineState& state = *s_routines[i];
        if (!IsLive(state) || state.atEndOfFrame != endOfFrame) continue;
        if (!endOfFrame && state.waitingSinceFrame == Time::FrameCount()) continue;
        if (state.hasOwner ? World::IsFrozen(state.owner->GetObject()) : World::IsPaused()) continue;

        bool ready = false;
        if (!Guarded([&] { ready = state.condition(); })) state.ended = true;
        if (ready) Resume(state);
    }
}

void Routines::Sweep() {
    // The ended ones die only once the list is whole again: their locals may start routines as they go.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : s_routines) {
        // Moving leaves a null behind, which the erase below removes.
        if (!IsLive(*state)) ended.push_back(std::move(state));
    }
    std::erase(s_routines, nullptr);
}

void Routines::StopAll() {
    for (const auto& state : s_routines) state->ended = true;
}

bool Routines::IsLive(const RoutineState& state) {
    return !state.ended && (!state.hasOwner || (state.owner && state.owner->m_routineEpoch == state.ownerEpoch));
}

void Routines::Resume(RoutineState& state) {
    state.waiting.resume();
    // A nested coroutine hands control back to its caller as it ends, so only the outermost one
    // being done ends the routine.
    if (!state.routine.m_handle.done()) return;
    state.ended = true;
    // The promise only stored an exception; this throws it again inside Guarded.
    Guarded([&] { state.routine.await_resume(); });
}

}  // namespace engine
