/// The fixture that most tests stand on.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/Frame.h"

namespace test {

/// Gives a case the baked assets, an empty data folder, frames at 60 a second and the log. The case fails if an
/// exception is logged that it has not taken.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Runs frames until the condition holds, for at most `seconds` of game time. While a request or a worker task
    /// is under way, it keeps pace with the clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// How many lines so far contain `text`.
    int TimesLogged(std::string_view text) const;

    /// The exceptions logged since the last call.
    std::vector<std::string> TakeExceptions();

    /// What the frames run besides the scene; a fixture adds the layers that it tests.
    engine::FrameServices services;

private:
    std::string m_folder;
    std::vector<std::string> m_log;
    std::vector<std::string> m_exceptions;
};

/// The path of one of the programs that the build makes.
std::string ProgramPath(std::string_view name);

}  // namespace test
