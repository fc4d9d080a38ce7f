#include "platform/outside/firebase/FirebaseStandIn.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsPerMinuteTracker.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using engine::FirebaseStandIn;

class AdsPerMinuteTest : public test::EngineTest {
protected:
    AdsPerMinuteTest() { services.tweens = AdsPerMinuteTracker::Update; }

    static void ComeBackWith(std::string_view record) {
        SavedData::Init();
        SavedData::first_run = false;
        // 130 minutes, past the marks of 60 and 120. It is set before the tracker starts, as is
        // the record.
        SavedData::total_play_time = 130 * 60;
        SavedData::SetJSON("AdsPerMinute", record);
        AdsPerMinuteTracker::Init();
    }

    const std::deque<FirebaseStandIn::LoggedEvent>& events = FirebaseStandIn::Installed().events;
};

TEST_F(AdsPerMinuteTest, AFirstRunIsTrackedOnceTheSavedDataIsThere) {
    AdsPerMinuteTracker::Init();
    RunFrames(2);
    SavedData::Init();
    RunFrames(2);
    AdServices::playables_shown = 1;
    AdsPerMinuteTracker::OnApplicationQuit();
    // Quitting twice must not count the one playable twice.
    AdsPerMinuteTracker::OnApplicationQuit();
    EXPECT_EQ(SavedData::GetJSON("AdsPerMinute"), "1|0|0|0|1");
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsPerMinuteTest, PassedMarksAreSentOneAFrame) {
    ComeBackWith("1|30|2|3|0");
    AdServices::interstitial_videos_shown = 1;
    RunFrames();
    EXPECT_EQ(events.size(), 1u);
    RunFrames(5);
    const engine::Firebase::Parameters counts{
        {"rewardedWatched", 3.0}, {"interstitialWatched", 3.0}, {"playableWatched", 0.0}};
    EXPECT_EQ(events,
              (std::deque<FirebaseStandIn::LoggedEvent>{{"ads_in_60_mins", counts}, {"ads_in_120_mins", counts}}));
    // The second number is the last mark sent, now 120 instead of 30. The third is interstitials,
    // the 2 saved and 1 new.
    EXPECT_EQ(SavedData::GetJSON("AdsPerMinute"), "1|120|3|3|0");
}

TEST_F(AdsPerMinuteTest, AMalformedRecordTurnsItOffOnce) {
    ComeBackWith("1|30|two");
    RunFrames(10);
    EXPECT_FALSE(AdsPerMinuteTracker::IsEnabled());
    EXPECT_EQ(TimesLogged("AdsPerMinuteTracker"), 1);
    // No record, a number too few, one too large for an int, and empty fields.
    for (const char* text : {"", "1|30|2|3", "1|30|2|3|99999999999", "||||"}) {
        EXPECT_FALSE(AdsPerMinuteTrackerData::FromText(text)) << text;
    }
}

}  // namespace
}  // namespace ombrelo
