/// A piece of behaviour on an object, and the moments at which the engine calls it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"

namespace engine {

class Object;
template <class T>
class Async;
class RoutineHandle;

/// The steps of a frame that components take part in, in their order.
enum class Phase : std::uint8_t { Physics, Frame, Animate, Late, Layout };

/// A component **runs** while it is enabled and its object is active. Within each step, components are called in the
/// order of their creation. Its constructor only sets values: the object is not known before `OnCreate`.
class Component : public Tracked {
public:
    Object& GetObject() const { return *m_object; }
    const std::string& Name() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return m_running; }

    /// Counts up through all components of the process.
    std::uint64_t CreationOrder() const { return m_creationOrder; }

    /// Runs `routine` up to its first wait now, and on from there until it ends or the object is deactivated or
    /// destroyed. On an inactive object it does not start.
    RoutineHandle StartRoutine(Async<void> routine);
    void StopAllRoutines() { ++m_routineEpoch; }

protected:
    /// Once, when the object is first active, even if the component is disabled. Its whole tree is built by then.
    virtual void OnCreate() {}

    /// Whenever it begins and ceases to run; the last `OnDisable` comes before `OnDestroy`.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Once, before its first physics, frame or late step.
    virtual void OnStart() {}

    /// Only if it was created. Its references and those to it still hold.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Routines;
    friend class World;

    // A step that is not overridden takes the component off that step's list, so what does nothing costs nothing.
    // They are private so that no override calls them by mistake.
    virtual void OnPhysicsStep() { Leave(Phase::Physics); }
    virtual void OnFrame() { Leave(Phase::Frame); }
    virtual void OnLateFrame() { Leave(Phase::Late); }

    /// For animators and skeletons, between the routines and the late steps.
    virtual void OnAnimate() { Leave(Phase::Animate); }

    /// For what must settle once everything else has moved, such as a canvas before its camera.
    virtual void OnLayout() { Leave(Phase::Layout); }

    void Leave(Phase phase);
    bool TakesPart(Phase phase) const { return (m_phasesLeft & 1 << int(phase)) == 0; }

    /// Makes the calls that a change of the object's activity or of `m_enabled` has made due.
    void Refresh();
    void TearDown();

    Object* m_object = nullptr;  // owns this
    std::uint64_t m_creationOrder = 0;
    std::uint32_t m_routineEpoch = 0;
    std::uint8_t m_phasesLeft = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
};

}  // namespace engine
