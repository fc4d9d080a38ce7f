/*
 * Sets up the process-wide services, drives a frame through input, physics, tweens, sound and
 * drawing, and shuts everything down in a fixed order. The constructor comes first, then Start,
 * then repeated calls of Step from a derived host, whose destructor calls Close. Signals only
 * raise a flag, which ShouldClose reports to whoever runs the loop.
 */
#include "platform/host/Host.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/animation/Tweens.h"
#include "platform/base/Application.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/base/Workers.h"
#include "platform/host/RunningFrame.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Little else is allowed inside a signal handler. Nothing resets it, so one signal is enough to
// end the loop.
std::atomic<bool> s_signalled = false;

/// "de_AT" of "de_AT.UTF-8".
std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides, even if that is
        // "C", which gives no locale and leads Culture::Current to its fallback.
        if (!value || !*value) continue;
        const std::string_view setting = value;
        const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "" : std::string(name);
    }
    return "";
}

}  // namespace

Host::Host(std::uint64_t seed, AudioOutput audio) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { s_signalled = true; });
    // A closed socket and a file that has grown too large are errors of one call, not reasons to die.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);

    Random::Seed(seed);
    Time::SetUnixTime(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    Application::locale = SystemLocale();
    Audio::Start(audio);
}

void Host::Start(const StartHooks& hooks, int firstScene) {
    for (const auto& hook : hooks.beforeFirstScene) Guarded(hook);
    Scenes::Load(firstScene);
    Scenes::Step();
    for (const auto& hook : hooks.afterFirstScene) Guarded(hook);
}

void Host::Close() {
    // Lets a derived destructor call this again after an explicit Close.
    if (std::exchange(m_closed, true)) return;
    SetMinimised(true);
    World::Quit();
    Workers::WaitForAll();
    // For what the workers had to report, such as a write that failed.
    MainThread::Deliver();
    // Reports delivered just above may have started new work, so this waits once more before the
    // sound stops.
    Workers::WaitForAll();
    Audio::Stop();
}

bool Host::ShouldClose() {
    return s_signalled || Application::IsQuitRequested();
}

void Host::SetMinimised(bool minimised) {
    // Focus goes before the pause begins and returns after it has ended, so both changes happen
    // while this pause is off.
    if (minimised) SetFocus(false);
    World::SetPaused(PauseReason::Minimised, minimised);
    if (!minimised) SetFocus(true);
}

void Host::SetFocus(bool focused) {
    if (!focused) InputFeed::AbandonGestures();
    World::SetFocus(focused);
}

Object* Host::Pick(Vec2 screenPoint) {
    // The interface covers the scene, so the ray into the world is tried only where no element was
    // hit.
    if (Object* element = Canvas::Pick(screenPoint)) return element;
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenToRay(screenPoint);
    return Physics::Pick(ray.origin, ray.direction);
}

void Host::Step(double realSeconds, const std::function<void()>& draw) {
    // Needs a name: a temporary would end at once, and other threads would see no frame running
    // during RunFrame.
    const RunningFrame running;
    const auto present = [&draw] {
        Audio::Step();
        if (draw) draw();
    };
    RunFrame(realSeconds, {[] { InputFeed::Step(Pick); }, Physics::Step, Tweens::Step, present});
}

}  // namespace engine
