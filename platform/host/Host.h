/// What owns the process: it starts the application, runs its frames through all layers, and closes it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/audio/Audio.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Object.h"
#include "platform/scene/StartHooks.h"

namespace engine {

/// One for the life of a process.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Runs the hooks around the waking of the first scene.
    void Start(const StartHooks& hooks, int firstScene = 0);

    /// Focus loss, pause, quit; then waits for what is being written. A second call does nothing.
    void Close();

    /// Whether the application or a signal has asked to close.
    static bool ShouldClose();

    /// As when the window is minimised and shown again.
    static void SetMinimised(bool minimised);
    static void SetFocus(bool focused);

    /// The topmost object that a press at this point of the screen would reach.
    static Object* Pick(Vec2 screenPoint);

protected:
    Host(std::uint64_t seed, AudioOutput audio);
    ~Host() = default;

    /// `draw` is called at the frame's moment for drawing, if there is one.
    void Step(double realSeconds, const std::function<void()>& draw);

private:
    bool m_closed = false;
};

}  // namespace engine
