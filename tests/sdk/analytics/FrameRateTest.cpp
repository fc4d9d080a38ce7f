/*
 * Checks how frame rates are averaged and reported, once per minute through a listener on the
 * controller and once per location through a scene tracker. Tests run frames of a chosen length or
 * whole seconds, then compare the reports, the log and the saved mark that keeps a location from
 * being measured twice.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "sdk/analytics/fps/FPSTrackerListener.h"
#include "sdk/analytics/fps/SceneFPSTracker.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;

class FrameRateTest : public test::EngineTest {
protected:
    FrameRateTest() { SavedData::Init(); }

    static SceneFPSTracker& AddTracker() {
        auto& tracker = Object::Create("Tracker").Add<SceneFPSTracker>();
        tracker.locationName = "Map";
        return tracker;
    }
};

TEST_F(FrameRateTest, MinutesAreReportedAtTheListedMarks) {
    std::vector<std::array<int, 3>> sent;
    const auto listener = std::make_shared<FPSTrackerListener>([&](int second, int total, int minute) {
        sent.push_back({second, total, minute});
    });
    listener->OnVexaPulseLoaded("90;soon;120");
    FPSTrackerController::Init();
    FPSTrackerController::SetFpsTracker(listener);
    // A second listener must not displace the first, which still receives both reports below.
    FPSTrackerController::SetFpsTracker(std::make_shared<FPSTrackerListener>(nullptr));
    services.tweens = FPSTrackerController::Update;

    // These rates are powers of two, so each frame length is exact and a minute ends precisely on
    // its last frame.
    for (const int fps : {32, 16, 4, 8}) {
        for (int i = 0; i < fps * 60; ++i) RunFrame(1.0 / fps, services);
    }
    // At 120 seconds the total is (32 + 16) / 2 = 24 and the last minute 16. At 180 it is 52 / 3,
    // rounded to 17, and the last minute 4.
    EXPECT_THAT(sent, ElementsAre(std::array{120, 24, 16}, std::array{180, 17, 4}));
}

TEST(FrameTallyTest, HalvesRoundToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4. An empty tally gives 0 instead of dividing by zero.
    EXPECT_EQ((FrameTally{5, 2}).AverageFps(), 2);
    EXPECT_EQ((FrameTally{7, 2}).AverageFps(), 4);
    EXPECT_EQ(FrameTally().AverageFps(), 0);
}

TEST_F(FrameRateTest, ALocationIsReportedOnceByOneTracker) {
    SceneFPSTracker& tracker = AddTracker();
    AddTracker();
    EXPECT_EQ(TimesLogged("Found another SceneFPSTracker"), 1);
    RunSeconds(14.5f);
    EXPECT_FALSE(SavedData::HasKey("tracked FPS_Map"));
    RunSeconds(1);
    EXPECT_EQ(SavedData::GetInt("tracked FPS_Map"), 1);

    // The saved mark outlives the tracker, so a new one for the same location finds it and does
    // not report again.
    tracker.GetObject().DestroyNow();
    AddTracker();
    RunSeconds(16);
    EXPECT_EQ(TimesLogged("FPS tracked successfully for 'Map'"), 1);
    EXPECT_EQ(TimesLogged("FPS already tracked in 'Map'"), 1);
}

TEST_F(FrameRateTest, WithTheConsoleOpenTheResultIsOnlyShown) {
    SceneFPSTracker::isConsoleActive = [] { return true; };
    AddTracker();
    RunSeconds(16);
    EXPECT_EQ(Scenes::FindComponent<Label>()->Text(), "'Map' average FPS: 60. Measure duration: 10s.");
    EXPECT_FALSE(SavedData::HasKey("tracked FPS_Map"));
    RunSeconds(10);
    EXPECT_EQ(Scenes::FindComponent<Label>(), nullptr);
}

}  // namespace
}  // namespace ombrelo
