/*
 * Drives the debug console and the performance displays, largely by scripted taps and typing in
 * the running game, and then inspects rows, labels and the log. The way in is a row of taps that
 * shows the input field, followed by a phrase whose digest is in the settings; OpenTab skips both.
 * Start has to come before any of this, since it brings up the scene and the console. The graph,
 * the standalone monitor and the ad row are tested on objects built directly.
 */
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/input/Clipboard.h"
#include "sdk/ads/console/ContentAds.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/console/Console.h"
#include "sdk/devtools/performance/PerformanceMonitor.h"
#include "sdk/devtools/performance/PerformancePopUp.h"
#include "tests/support/Mishaps.h"
#include "tests/support/play/PlayTest.h"

namespace {

using namespace engine;
using namespace ombrelo;
using namespace ombrelo::performance;

class ConsoleTest : public test::PlayTest {
protected:
    // The settings hold only the digest of the phrase, which tests then type in plain.
    ConsoleTest() { SdkSettings::current.console_key_sha512 = DebugConsole::computeHash("let me in"); }

    void Knock(int times = DebugConsole::CLICK_THRESHOLD) {
        for (int i = 0; i < times; ++i) Play("tap ConsoleTapArea");
    }

    void Submit(const std::string& line) { Play("tap ConsoleInput; type \"" + line + "\"; key enter; wait 0.1"); }

    // Relies on the instance that exists once Start has run. The menu stays open afterwards, so a
    // further tab needs only its own button.
    void OpenTab(const std::string& name) {
        DebugConsole::instance->Show();
        Play("tap ConsoleMenuButton; tap \"Button-" + name + '"');
    }

    // Rows come oldest first, so back() is the newest message.
    static Refs<LogEntry> Rows(const std::string& tab) { return Named("Tab-" + tab).AllInChildren<LogEntry>(); }
};

TEST_F(ConsoleTest, OnlyTapsInARowShowTheFieldAndItDoesNotStayInTheWay) {
    Start();
    // Six taps are too few, and the tap elsewhere starts the count anew; otherwise the second six
    // would make twelve and show the field. Three more complete that second row.
    Knock(6);
    Play("tap screen:900,100");
    Knock(6);
    Play("expect gone ConsoleInput");

    Knock(3);
    Play("expect shown ConsoleInput; tap MainPanelOpenButton; expect gone ConsoleInput; until shown Item_Sofa 1");

    Knock();
    // With game time stopped the field must still vanish about 15 seconds after the last entry, so
    // its timer cannot depend on scaled time. The command typed here works without the phrase and
    // leaves the console itself closed.
    Time::scale = 0;
    Submit("performance");
    Play("expect shown PerformancePopUp; wait 14; expect shown ConsoleInput; wait 1; expect gone ConsoleInput");
    EXPECT_FALSE(DebugConsole::console_open());
}

TEST_F(ConsoleTest, WithoutAKeyNothingOpensIt) {
    SdkSettings::current.console_key_sha512.clear();
    // A saved open state does not help either when no digest is set.
    Start({{DebugConsole::KEY_SAVED_STATE, "1"}});
    for (const char* phrase : {"", "let me in"}) {
        Knock();
        Submit(phrase);
        Play("expect gone ConsoleInput; expect gone ConsoleMenuButton");
    }
}

TEST_F(ConsoleTest, CommandsKeepTheirPlaceAndGetTheWholeLine) {
    Start();
    std::string got;
    DebugConsole::AddCommand("say", "old", {});
    DebugConsole::AddCommand("last", "Comes last", {});
    // Registering "say" again replaces its text and action but not its place, so the list still
    // names it before "last".
    DebugConsole::AddCommand("say", "Says", [&](const std::string& line) { got = line; });
    Knock();
    Submit("let me in");
    Play("tap ConsoleMenuButton; tap Button-Logs");

    // A leading space keeps the second line from running "say", so got stays at the first. "help
    // me" is found by its first word and prints the list that ends the text.
    for (const char* line : {"say a b", " say nothing", "nope", "help me"}) Submit(line);
    EXPECT_EQ(got, "say a b");
    const std::string text = ContentText::GetContentText(false);
    EXPECT_TRUE(Contains(text, "Command 'nope' not found, use 'help' to get all commands\nList of all"));
    EXPECT_TRUE(text.ends_with("'say' - Says\n'last' - Comes last\n")) << text;
    // The phrase that opened the console must not turn up in its log.
    EXPECT_FALSE(Contains(text, "let me in"));
}

TEST_F(ConsoleTest, ClosedItKeepsOnlyTheNewestMessages) {
    Start();
    // One error and 2000 lines are one message more than the queue takes while the console is
    // closed. The error drops out, so it must not raise the error flag later, and the tab shows
    // just the last 50 lines.
    DebugConsole::HandleLogs("too old", "", DebugLog::Error);
    for (std::size_t i = 0; i < DebugConsole::MAX_QUEUED_LOGS; ++i) Log::Info("line {}", i);
    OpenTab("Logs");
    EXPECT_FALSE(DebugConsole::instance->console->has_errors);
    ASSERT_EQ(Rows("Logs").size(), 50u);
    EXPECT_EQ(Rows("Logs").back()->text->Text(), "line 1999");
}

TEST_F(ConsoleTest, RepeatsShareARowUnlessThatWasTrimmed) {
    Start();
    OpenTab("Logs");
    ContentText& logs = Named<ContentText>("Tab-Logs");
    logs.PrintLog("again");
    logs.PrintLog("again");
    EXPECT_EQ(Rows("Logs").back()->counter_text->Text(), "2");

    // Fifty further rows push "again" out of the tab. The text has 101 characters but 103 bytes;
    // it is cut after 100 characters, which keeps the "é" whole.
    for (int i = 0; i < 50; ++i) logs.AddLog(std::string(99, 'x') + "éé", DebugLog::Log);
    EXPECT_EQ(Rows("Logs").back()->text->Text(), std::string(99, 'x') + "é...");
    // No row is left whose counter could go up, so the message gets a new one at the end.
    logs.PrintLog("again");
    EXPECT_EQ(Rows("Logs").back()->text->Text(), "again");
}

TEST_F(ConsoleTest, LogsAreCopiedAndAFailedSaveIsNoSuccess) {
    Start();
    OpenTab("Logs");
    Play("tap CopyLogs");
    EXPECT_TRUE(Contains(Clipboard::Text(), "Bundle ID: "));
    EXPECT_TRUE(Contains(Clipboard::Text(), "AdServices.state: "));

    // The limit lasts until the end of the test, so the save fails after it was started and has to
    // show up as an error mark.
    const test::FullDisk full(8);
    Play("tap SaveLogs; until log \"Failed saving logs in: \"; wait 0.1; expect shown LogMark");
    EXPECT_EQ(TimesLogged("Logs were saved"), 0);
}

TEST_F(ConsoleTest, AServicesSwitchIsItsTestModeAndShowsItsRows) {
    constexpr auto SERVICE = SDKDebug::ServiceName::StatsTracker;
    Start();
    // These messages arrive before the service is in test mode. They are kept but hidden, and the
    // switch must reveal them in their old order without the one of the other service.
    SDKDebug::Log(SERVICE, "first");
    SDKDebug::Log(SDKDebug::ServiceName::Adverty, "of no registered service");
    SDKDebug::Log(SERVICE, "second");
    OpenTab("SDK Debugging Logs");
    EXPECT_TRUE(Rows("SDK Debugging Logs").empty());

    Play(R"(tap "Button-SDK Debugging"; scrollto Service-StatsTracker; tap Service-StatsTracker/Line/Switch)");
    Play(R"(tap "Button-SDK Debugging Logs")");
    EXPECT_TRUE(SDKDebug::IsServiceInTestMode(SERVICE));
    ASSERT_EQ(Rows("SDK Debugging Logs").size(), 2u);
    EXPECT_EQ(Rows("SDK Debugging Logs")[0]->text->Text(), "first");
}

TEST_F(ConsoleTest, HitBoxesMarkTheGamesButtonsOnceAndTakeNoTaps) {
    Start();
    OpenTab("General");
    Play("tap ShowHitboxes; tap ShowHitboxes");
    // The second tap must not stack another box on the button, and the console's own buttons get
    // none.
    EXPECT_EQ(std::ranges::count(Named("MainPanelOpenButton").Children(), "Hitbox", &Object::Name), 1);
    EXPECT_FALSE(Named("ConsoleMenuButton").FindChild("Hitbox"));
    // The menu button toggles, so this tap clears the menu away. The game's button then has to
    // react through its box.
    Play("tap ConsoleMenuButton; tap MainPanelOpenButton; until shown Item_Sofa 1");
    Play("tap ConsoleMenuButton; tap Button-General; tap RemoveHitboxes; expect gone Hitbox");
}

TEST_F(ConsoleTest, ThePopupShowsRealMemoryDragsAndFolds) {
    Start({{"vexa_perfomance_monitor_enabled", "1"}});
    PerformancePopUp& popup = Named<PerformancePopUp>("PerformancePopUp");
    // This refers to the label's own string, so it follows every later update.
    const std::string& memory = popup.memoryIndicator->text->Text();
    // The number is padded to five places after "Memory: ", which makes it characters 8 to 12.
    EXPECT_GT(ParseNumber<int>(memory.substr(8, 5)).value_or(0), 10) << memory;

    const RectTransform& rect = Named<RectTransform>("PerformancePopUp");
    const Rect before = rect.ScreenRect();
    Play("press PerformancePopUp; move by:-300,0; release; tap ExpandButton");
    EXPECT_LT(rect.ScreenRect().min.x, before.min.x - 250);
    EXPECT_GT(rect.ScreenRect().Height(), 2 * before.Height());
    Play("tap ExpandButton");
    EXPECT_FLOAT_EQ(rect.ScreenRect().Height(), before.Height());

    // 1234 of 3000 is 41.1 %. A total of zero gives 0.0 % instead of a division by zero, and
    // negative readings are shown as 0.
    for (const auto& [used, total, text] : {std::tuple{1234, 3000, "Memory:  1234 MB /  3000 MB (41.1 %)"},
                                            {1002, 0, "Memory:  1002 MB /     0 MB ( 0.0 %)"},
                                            {-1, -1, "Memory:     0 MB /     0 MB ( 0.0 %)"}}) {
        popup.UpdateMaxMemory(total);
        popup.UpdateCurrentMemory(used);
        EXPECT_EQ(memory, text);
    }
    popup.UpdateFPS(7);
    EXPECT_EQ(popup.frameIndicator->text->Text(), "FPS:  07");
}

TEST_F(ConsoleTest, AGraphScalesByBandAndTakesOneSampleAPeriod) {
    UILineRenderer& line = Object::Create("Line").Add<UILineRenderer>();
    line.dataLength = 4;
    line.Init(4);
    // Each band takes 50 % of the height up to its last number, whatever the order given. 0 to 20
    // fills the lower half, so 10 lands at 0.25; 20 to 60 fills the upper, so 40 lands at 0.75.
    // Values beyond either end are clamped.
    line.SetSections({{WHITE, WHITE, 50, 60}, {WHITE, BLACK, 50, 20}});
    for (const auto& [value, height] : {std::pair{-5.f, 0.f}, {10.f, 0.25f}, {40.f, 0.75f}, {900.f, 1.f}}) {
        EXPECT_FLOAT_EQ(line.RecalculateValue(value), height);
    }

    RunSeconds(1.1f);
    line.AddValue(10);
    // This comes within the same period and is dropped. The maximum therefore stays at 10, in the
    // band whose second colour is black.
    line.AddValue(60);
    EXPECT_EQ(line.Data(), (std::vector{0.f, 0.f, 0.f, 0.25f}));
    EXPECT_EQ(line.MaxValueColor(), BLACK);
    RunSeconds(9);
    // After the long gap a single value fills three places, and the earlier 0.25 moves to the
    // front.
    line.AddValue(60);
    EXPECT_EQ(line.Data(), (std::vector{0.25f, 1.f, 1.f, 1.f}));
}

TEST_F(ConsoleTest, TheStandaloneMonitorComesOnceAndKeepsItsBarsInTheChart) {
    Object::Create("First").Add<PerformanceMonitor>();
    const PerformanceMonitor& second = Object::Create("Second").Add<PerformanceMonitor>();
    for (const double seconds : {0.05, 0.0, 3.0}) RunFrame(seconds, services);
    EXPECT_FALSE(second.IsRunning());
    // Bars run from newest to oldest: three seconds are clipped to 1, an empty frame is 0 and 0.05
    // seconds reach half the height.
    EXPECT_EQ(Named<FrameTimeChart>("Chart").bars, (std::deque{1.f, 0.f, 0.5f}));
}

TEST(AdRowTest, TellsTheLoadsLeftAndTheNextOne) {
    // Two of three attempts used leave one load after the timeout. An attempt of -1 counts as none
    // used, and a spent budget waits for the next session.
    for (const auto& [state, attempt, end] : {std::tuple{AdData::STATE_EMPTY, 2, "loads left: 1, next load: 4.5s."},
                                              {AdData::STATE_LOADED, -1, "loads left: 3, next load: 0.00s."},
                                              {AdData::STATE_EMPTY, 3, "loads left: 0, next load: next session."}}) {
        const AdData ad{.state = state, .preload_timeout = 4.5, .max_attempts = 3, .attempt = attempt};
        EXPECT_TRUE(AdServiceData::TextOf(ad).ends_with(end)) << AdServiceData::TextOf(ad);
    }
}

}  // namespace
