/*
 * Gives each test a temporary data folder, a fixed date and a record of the log, and moves the
 * game on in steps of a sixtieth of a second. RunSeconds and RunUntil are both built on RunFrames,
 * so time passes in the game as frames are run. The destructor ends the world and then judges the
 * exceptions gathered on the way.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/base/Application.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/base/Workers.h"
#include "platform/scene/World.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double SOME_DAY = 1'700'000'000;  // in November 2023

// Goes up two levels from the running program: /build/bin/tests gives /build.
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

EngineTest::EngineTest() : m_folder(fs::temp_directory_path() / "boughstead-test-XXXXXX") {
    // mkdtemp replaces the six X in place, so m_folder holds the real name afterwards.
    if (!mkdtemp(m_folder.data())) throw std::runtime_error("Cannot make a folder for the test");
    Application::dataFolder = m_folder + "/data";
    fs::create_directory(Application::dataFolder);
    Application::assetFolder = BuildFolder() / "share/boughstead";
    Time::SetUnixTime(SOME_DAY);

    Log::OnMessage.Subscribe(this, [this](LogType type, const std::string& text) {
        m_log.push_back(text);
        if (type == LogType::Exception) m_exceptions.push_back(text);
    });
}

EngineTest::~EngineTest() {
    World::Quit();
    // Quitting can still queue work, and that work can log exceptions or write files. Both must be
    // over before the check and before the folder goes.
    Workers::WaitForAll();
    EXPECT_EQ(m_exceptions, std::vector<std::string>());
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(FRAME, services);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a frame.
    RunFrames(int(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::Realtime() + seconds; !condition(); RunFrames()) {
        if (Time::Realtime() >= end) return false;
        // Without this sleep the frames would use up the game seconds in a moment, before a real
        // reply or worker could finish.
        if (MainThread::ExpectsMessages()) std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
    }
    return true;
}

int EngineTest::TimesLogged(std::string_view text) const {
    return int(std::ranges::count_if(m_log, [text](const std::string& line) { return Contains(line, text); }));
}

std::vector<std::string> EngineTest::TakeExceptions() {
    // Emptying the list keeps the destructor from failing the case over exceptions that it
    // expected.
    return std::exchange(m_exceptions, {});
}

std::string ProgramPath(std::string_view name) {
    return BuildFolder() / "bin" / name;
}

}  // namespace test
