/*
 * Steps the game by a fixed sixtieth of a second, however long the real work takes, and draws into
 * an offscreen window only on request.
 */
#include "platform/host/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "platform/base/MainThread.h"
#include "platform/base/Time.h"
#include "platform/render/SceneDrawing.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr std::chrono::microseconds GLANCE{200};

}  // namespace

double HeadlessHost::Frame() {
    const auto due = Clock::now() + Duration(FRAME_SECONDS);
    while (PendingWork::Exists() && Clock::now() < due) std::this_thread::sleep_for(GLANCE);

    // Taken after the wait, so that the returned cost leaves the waiting out.
    const auto start = Clock::now();
    // While minimised, the clock still advances but Step is left out.
    if (World::IsPausedBy(PauseReason::Minimised)) {
        Time::Advance(FRAME_SECONDS, true);
    } else {
        Step(FRAME_SECONDS, {});
    }
    return Duration(Clock::now() - start).count();
}

double HeadlessHost::Draw() {
    const auto start = Clock::now();
    if (!m_window) m_window.emplace(WindowKind::Offscreen);
    World::Run(Phase::Layout);
    m_window->Device().Draw(PaintScenes());
    m_window->Device().Finish();
    return Duration(Clock::now() - start).count();
}

Bitmap HeadlessHost::Screenshot() {
    // Besides drawing, this makes sure that m_window holds a value for the next line.
    Draw();
    return m_window->Device().ReadBack();
}

}  // namespace engine
