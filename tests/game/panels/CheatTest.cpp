/*
 * Plays the game to check the sequence of edge taps that switches the cheat on and off, and the
 * restart button of the debug setup. Tap spells a sequence in letters and plays one command for
 * each. The outcome is read from Config, from the message and from what taps on the level and
 * diamond bars do.
 */
#include "game/shell/Config.h"
#include "platform/ui/Label.h"
#include "tests/support/play/PlayTest.h"

namespace game {
namespace {

class CheatTest : public test::PlayTest {
protected:
    /// "L" and "R" tap an edge, "M" the middle, "T" the left edge too high up, and "." waits too long.
    void Tap(std::string_view taps) {
        const std::map<char, const char*> commands{{'L', "tap screen:5,345"},
                                                   {'R', "tap screen:1275,345"},
                                                   {'M', "tap screen:640,690"},
                                                   {'T', "tap screen:5,200"},
                                                   {'.', "wait 1.1"}};
        for (const char tap : taps) Play(commands.at(tap));
    }
};

TEST_F(CheatTest, OnlyTheWholePatternInTimeToggles) {
    Start();
    // The pattern is LRRLLR. Here a pause splits it, an extra L precedes it, or its last tap is
    // wrong; the closing pause keeps one attempt from running into the next.
    for (const char* taps : {"LRR.LLR.", "LLRRLLR.", "LRRLLL."}) {
        Tap(taps);
        EXPECT_FALSE(Config::CHEAT) << taps;
    }
    Play("tap LevelBar; expect text LevelBar 1; expect gone RestartButton");

    // M and T are passed over, which leaves LRRLLR.
    Tap("LRMRLTLR");
    Play(R"(expect text Cheat "Cheat enabled..."; tap LevelBar; expect text LevelBar 2)");
    // A new player owns 8 diamonds, so one cheating tap makes 9.
    Play("tap DiamondsBar; expect text DiamondsBar 9; wait 1.7");
    EXPECT_EQ(Named<Label>("Cheat/Message").Alpha(), 0);

    Tap("LRRLLR");
    Play(R"(expect text Cheat "Cheat disabled..."; tap DiamondsBar; expect text DiamondsBar 9)");
}

TEST_F(CheatTest, TheDebugButtonLeavesOnlyTheRootPlank) {
    Config::RELEASE_CONFIG = false;
    Config::DEBUG = true;
    Start();
    Play("expect shown H_1; tap RestartButton; wait 0.1; expect gone H_1; expect gone V_1; expect shown H_0");
}

}  // namespace
}  // namespace game
