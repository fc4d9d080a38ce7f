/*
 * Drives the components through each frame: RunStarts calls OnStart, Run calls one phase's method
 * on the enrolled components, and EndFrame destroys what is due and frees it. Destroyed objects
 * leave in two steps, since a running loop may still hold pointers to them: they are buried first,
 * and stay in memory until EndFrame has cleaned the rosters. Changes of pause and focus, and
 * quitting, reach the components through TellAll.
 */
#include "platform/scene/World.h"

#include <array>
#include <bitset>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"

namespace engine {

namespace {

/// The components of one phase. Their memory is freed only after they have been taken off the list.
struct Roster {
    std::vector<Component*> members;
    // False once Enrol has added a component older than the last one; Run then sorts.
    bool sorted = true;
};

struct Doomed {
    Ref<Object> object;
    double time;
};

std::array<Roster, std::size_t(Phase::Layout) + 1> s_rosters;
bool s_hasLeavers = false;
Refs<Component> s_unstarted;
std::vector<Doomed> s_doomed;
std::vector<std::unique_ptr<Object>> s_graveyard;
std::bitset<2> s_pauseReasons;
bool s_focused = true;

// Collects first, as a call may add or destroy objects. IsRunning is asked just before each call,
// so a component that an earlier call stopped is left out.
template <class Call>
void TellAll(Call call) {
    std::vector<Component*> components;
    for (const Object* object : Scenes::ActiveObjects()) {
        for (const auto& component : object->Components()) components.push_back(component.get());
    }
    std::ranges::sort(components, {}, &Component::CreationOrder);
    for (Component* component : components) {
        if (component->IsRunning()) Guarded([&] { call(*component); });
    }
}

}  // namespace

void World::RunStarts() {
    Refs<Component> frozen;
    // An OnStart may queue further components, which start in this same call.
    while (!s_unstarted.empty()) {
        Refs<Component> due = std::exchange(s_unstarted, {});
        std::erase(due, nullptr);
        std::ranges::sort(due, {}, &Component::CreationOrder);
        for (Component* component : due) {
            // An earlier OnStart may have destroyed this one, which empties its Ref, or it may
            // have been queued twice.
            if (!component || !component->m_running || component->m_started) continue;
            if (IsFrozen(component->GetObject())) {
                // Set aside, since back in s_unstarted it would keep the loop going forever.
                frozen.emplace_back(component);
                continue;
            }
            // Set first, so that an OnStart that throws is not tried again.
            component->m_started = true;
            Guarded([&] { component->OnStart(); });
        }
    }
    s_unstarted = std::move(frozen);
}

void World::Run(Phase phase) {
    // The order must match the values of Phase, which serve as the index.
    static constexpr std::array STEPS{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
                                      &Component::OnLateFrame, &Component::OnLayout};
    const auto step = STEPS[std::size_t(phase)];
    const bool needsStart = phase != Phase::Animate && phase != Phase::Layout;
    // What is frozen is still drawn, in a window that may change its size.
    const bool mayBeFrozen = IsPaused() && phase != Phase::Layout;

    Roster& roster = s_rosters[std::size_t(phase)];
    if (!std::exchange(roster.sorted, true)) std::ranges::sort(roster.members, {}, &Component::CreationOrder);

    // By index, and only those who are here now: a step may enrol more.
    for (std::size_t i = 0, count = roster.members.size(); i < count; ++i) {
        Component& component = *roster.members[i];
        if (!component.m_running || !component.TakesPart(phase) || (needsStart && !component.m_started)) continue;
        if (mayBeFrozen && IsFrozen(component.GetObject())) continue;
        Guarded([&] { (component.*step)(); });
    }
}

void World::EndFrame() {
    // By index: what is destroyed may doom others.
    for (std::size_t i = 0; i < s_doomed.size(); ++i) {
        // Copied, because destroying an object may grow s_doomed and move its entries.
        if (const Doomed doomed = s_doomed[i]; doomed.object && doomed.time <= Time::Now()) doomed.object->DestroyNow();
    }
    std::erase_if(s_doomed, [](const Doomed& doomed) { return !doomed.object; });
    Routines::Sweep();

    // Must come before the graveyard is cleared, or the rosters would point at freed components.
    if (std::exchange(s_hasLeavers, false)) {
        for (std::size_t phase = 0; phase < s_rosters.size(); ++phase) {
            std::erase_if(s_rosters[phase].members,
                          [phase](const Component* component) { return !component->TakesPart(Phase(phase)); });
        }
    }
    s_graveyard.clear();
}

void World::SetPaused(PauseReason reason, bool paused) {
    const bool before = IsPaused();
    s_pauseReasons[std::size_t(reason)] = paused;
    // With two reasons set, clearing one changes nothing for the listeners; clearing the second
    // tells them.
    if (IsPaused() == before) return;
    OnPauseChanged.Raise(paused);
    TellAll([paused](Component& component) { component.OnPause(paused); });
}

bool World::IsPaused() {
    return s_pauseReasons.any();
}

bool World::IsPausedBy(PauseReason reason) {
    return s_pauseReasons[std::size_t(reason)];
}

bool World::IsFrozen(const Object& object) {
    return IsPaused() && &object.GetScene() != &Scenes::System();
}

void World::SetFocus(bool focused) {
    if (std::exchange(s_focused, focused) == focused) return;
    OnFocusChanged.Raise(focused);
    TellAll([focused](Component& component) { component.OnFocus(focused); });
}

bool World::HasFocus() {
    return s_focused;
}

void World::Quit() {
    OnQuitting.Raise();
    TellAll([](Component& component) { component.OnQuit(); });
    Scenes::DestroyAll();
    // Only marks them; the EndFrame below sweeps them out.
    Routines::StopAll();
    EndFrame();
}

void World::Enrol(Component& component) {
    // Joins the roster of every phase; Run passes over it where TakesPart says no.
    for (Roster& roster : s_rosters) {
        if (!roster.members.empty() && roster.members.back()->CreationOrder() > component.CreationOrder()) {
            roster.sorted = false;
        }
        roster.members.push_back(&component);
    }
}

void World::NoteLeaver() {
    s_hasLeavers = true;
}

void World::QueueStart(Component& component) {
    s_unstarted.emplace_back(component);
}

void World::QueueDestruction(Object& object, float delay) {
    // A delay of 0 falls due at the end of the same frame.
    s_doomed.push_back({object, Time::Now() + delay});
}

void World::Bury(std::unique_ptr<Object> object) {
    s_graveyard.push_back(std::move(object));
}

}  // namespace engine
