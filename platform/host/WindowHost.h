/// The host that a player meets: a window, the real clock, the speakers.
#pragma once

#include "platform/host/Host.h"
#include "platform/host/sdl/SdlWindow.h"

namespace engine {

class WindowHost final : public Host {
public:
    /// Throws `StartError` when it cannot open its window.
    explicit WindowHost(bool fullscreen);
    ~WindowHost() { Close(); }

    /// Runs frames until the application is to close.
    void Run();

private:
    double FramePeriod() const;

    SdlWindow m_window;
};

}  // namespace engine
