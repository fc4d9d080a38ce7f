/// Calls the components of all scenes. The host decides when; nothing above the platform layer needs this.
#pragma once

#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace engine {

/// The application is paused while any of these holds.
enum class PauseReason { Minimised, SystemSheet };

class World {
public:
    /// For what is no component; raised before the components hear of it.
    static inline Event<bool> OnPauseChanged;
    static inline Event<bool> OnFocusChanged;
    static inline Event<> OnQuitting;

    static void RunStarts();
    static void Run(Phase phase);

    /// Destroys what is due and frees what was destroyed.
    static void EndFrame();

    static void SetPaused(PauseReason reason, bool paused);
    static bool IsPaused();
    static bool IsPausedBy(PauseReason reason);

    /// Whether the object stands still because the application is paused.
    static bool IsFrozen(const Object& object);

    static void SetFocus(bool focused);
    static bool HasFocus();

    /// Tells every running component that the application quits, then destroys all objects and routines.
    static void Quit();

private:
    friend class Component;
    friend class Object;

    static void Enrol(Component& component);
    static void NoteLeaver();
    static void QueueStart(Component& component);
    static void QueueDestruction(Object& object, float delay);
    static void Bury(std::unique_ptr<Object> object);
};

}  // namespace engine
