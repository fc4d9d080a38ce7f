/*
 * Keeps a component in step with its object's activity. `Refresh` compares what should run with
 * what does and makes the calls that are due, so it can be called repeatedly.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/World.h"

namespace engine {

const std::string& Component::Name() const {
    return m_object->Name();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_object) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return m_object->IsActive() ? Routines::Start(std::move(routine), this) : RoutineHandle();
}

void Component::Leave(Phase phase) {
    // One bit per phase: `Late` is 3 and sets 8.
    m_phasesLeft |= std::uint8_t(1 << int(phase));
    World::NoteLeaver();
}

void Component::Refresh() {
    if (!m_object->IsActive()) {
        StopAllRoutines();
    } else if (!m_created) {
        m_created = true;
        World::Enrol(*this);
        Guarded([this] { OnCreate(); });
    }

    // Read afresh: `OnCreate` may have disabled the component or destroyed its object.
    const bool shouldRun = m_created && m_enabled && m_object->IsActive();
    if (shouldRun == m_running) return;
    // Set before the callback, so that a nested `Refresh` sees the new state and does not repeat
    // the call.
    m_running = shouldRun;
    if (m_running && !m_started) World::QueueStart(*this);
    Guarded([this] { m_running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (m_created) Guarded([this] { OnDestroy(); });
    // Takes it off the list of every phase at once.
    m_phasesLeft = UINT8_MAX;
    World::NoteLeaver();
}

}  // namespace engine
