/*
 * Runs the game in a real window at the pace of the display or of a lower target rate. Run loops
 * over pumping events, stepping a frame with the time since the last one, presenting it and
 * sleeping until the next is due.
 */
#include "platform/host/WindowHost.h"

#include <chrono>
#include <random>
#include <thread>

#include "platform/base/Application.h"
#include "platform/host/OutsideLinks.h"
#include "platform/render/SceneDrawing.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int USUAL_REFRESH_RATE = 60;

/// How long a minimised window sleeps before it looks for a signal, in seconds.
constexpr double MINIMISED_NAP = 0.25;

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

WindowHost::WindowHost(bool fullscreen)
    : Host(FreshSeed(), AudioOutput::Device), m_window(fullscreen ? WindowKind::Fullscreen : WindowKind::Windowed) {
    // Runs after the window has been made, so a window that throws leaves the hook unset.
    OutsideLinks::browser = SdlWindow::OpenInBrowser;
}

void WindowHost::Run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!ShouldClose()) {
        m_window.PumpEvents(World::IsPausedBy(PauseReason::Minimised) ? MINIMISED_NAP : 0);
        // Asked again because the events just pumped may have changed it. Skipped rounds leave
        // lastFrame alone, so the first frame after a restore is given the whole time away.
        if (World::IsPausedBy(PauseReason::Minimised)) continue;

        const Clock::time_point now = Clock::now();
        Step(Duration(now - lastFrame).count(), [this] { m_window.Device().Draw(PaintScenes()); });
        m_window.Present();
        lastFrame = now;

        // Where the display paces us, the moment has passed by now. Where it does not, this does.
        nextFrame = std::max(nextFrame + std::chrono::round<Clock::duration>(Duration(FramePeriod())), now);
        // Deadlines follow one another rather than the clock, so small delays do not add up. With
        // a period of 10 ms and a deadline of 100, a frame begun at 103 gets 110; one begun at 130
        // gets 130 and drops the backlog.
        std::this_thread::sleep_until(nextFrame);
    }
}

double WindowHost::FramePeriod() const {
    const int refreshRate = m_window.RefreshRate();
    const int rate = refreshRate > 0 ? refreshRate : USUAL_REFRESH_RATE;
    // On a 60 Hz display a target of 30 gives 1/30 s, while 144 or 0 gives 1/60 s.
    return 1.0 / (Application::targetFrameRate > 0 ? std::min(Application::targetFrameRate, rate) : rate);
}

}  // namespace engine
