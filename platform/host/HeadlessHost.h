/// The host for tools and tests: no window, no sound, and a clock that moves only when it is told to.
#pragma once

#include <optional>

#include "platform/host/Host.h"
#include "platform/host/sdl/SdlWindow.h"

namespace engine {

/// Input goes in through `InputFeed`, as a window's does.
class HeadlessHost final : public Host {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit HeadlessHost(std::uint64_t seed = 1) : Host(seed, AudioOutput::None) {}
    ~HeadlessHost() { Close(); }

    /// Runs one frame without drawing it, and returns what that cost in real seconds. While a request or a worker task
    /// is under way, it first waits for that for as long as a frame lasts.
    double Frame();

    /// Draws things as they stand, and gives the real seconds that took. The first call makes the graphics device, and
    /// throws `StartError` without GL.
    double Draw();

    Bitmap Screenshot();

private:
    std::optional<SdlWindow> m_window;
};

}  // namespace engine
