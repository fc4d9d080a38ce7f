#include <gmock/gmock.h>

#include "platform/base/Time.h"
#include "platform/outside/firebase/FirebaseStandIn.h"
#include "platform/scene/Object.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/AnalyticsHelper.h"
#include "sdk/core/reporting/FirebaseWrapper.h"
#include "sdk/core/reporting/GoogleAnalytics.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/reporting/StatsTracker.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;
using Text = const std::string&;

// Both trackers write here, so the order of entries is the order of calls; the impression test
// empties it after each tracked event.
std::vector<std::string> s_calls;

struct Tracker : IOnTrackAdImpressionEvent, IOnTrackAdDayImpressionEvents {
    explicit Tracker(AnalyticsHelper::Trackers own) : flag(own) {}

    AnalyticsHelper::Trackers GetTracker() const override { return flag; }
    void TrackAdImpressionEvent(Text, Text type, Text count, Text keyword,
                                const std::optional<ImpressionData>&) override {
        s_calls.push_back(fmt::format("{}: {} #{}", int(flag), keyword, count));
        // The call is noted before it fails, so the list shows how far the round of trackers got.
        if (type == "broken") throw std::runtime_error("broken");
    }
    void TrackAdDayImpressionEvents(int day, Text, Text, Text) override {
        s_calls.push_back(fmt::format("{}: day {}", int(flag), day));
    }

    AnalyticsHelper::Trackers flag;
};

class ReportingTest : public test::SdkTest {
protected:
    static void Configure(std::string barredCountries) {
        // The mixed case is deliberate input for the country gate, which must match "lT" in a list
        // as well.
        AppConfig::info = {.country = "Lt"};
        AppConfig::settings.emplace().ga_disabled_countries = std::move(barredCountries);
        AppConfig::SetState(AppConfig::STATE_LOADED);
    }

    void StartFirebase() {
        Object::Create("Firebase").Add<FirebaseWrapper>();
        RunSeconds(1.5f);
    }

    FirebaseStandIn& firebase = FirebaseStandIn::Installed();
};

TEST_F(ReportingTest, OnlyShownAdsReachTheTrackersOfTheMask) {
    SavedData::Init();
    for (const auto flag : {AnalyticsHelper::firebase, AnalyticsHelper::vexapulse}) {
        const auto tracker = std::make_shared<Tracker>(flag);
        AnalyticsHelper::onTrackAdImpressionEvents.push_back(tracker);
        AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(tracker);
    }
    // The counter is raised once and tracking leaves it alone, so each impression below carries
    // #1.
    AnalyticsHelper::IncreaseAdImpressionCounter();
    const auto track = [](Text event, Text type, int mask, double hoursSinceInstall) {
        // A negative number of hours puts the installation in the future, as when the player's
        // clock was set back.
        SavedData::first_launch_timestamp = Time::UnixTime() - hoursSinceInstall * 3600;
        AnalyticsHelper::TrackAdImpressions("Net", event, "gift", type, {}, mask);
        return std::exchange(s_calls, {});
    };
    // A mask of 7 includes both flags, 1 and 4, and 23 hours is still day 0.
    EXPECT_THAT(track("show", "video", 7, 23), ElementsAre("1: gift #1", "4: gift #1", "1: day 0", "4: day 0"));
    EXPECT_THAT(track("show", "video", 4, 24), ElementsAre("4: gift #1", "4: day 1"));
    // An installation in the future gets no day event. One hour ahead is the telling case, since
    // -1 / 24 cut to a whole number would pass for day 0.
    EXPECT_THAT(track("show", "video", 4, -25), ElementsAre("4: gift #1"));
    EXPECT_THAT(track("show", "video", 4, -1), ElementsAre("4: gift #1"));
    // The failure of the first tracker ends the round, so neither the second nor the day trackers
    // are called, and the exception stays inside TrackAdImpressions.
    EXPECT_THAT(track("show", "broken", 7, 0), ElementsAre("1: gift #1"));
    EXPECT_THAT(track("show", "panel", 7, 0), ElementsAre());
    EXPECT_THAT(track("click", "video", 7, 0), ElementsAre());
}

TEST_F(ReportingTest, TheAdSourceJoinsAnyQuery) {
    const auto append = [](std::string url, std::string source) {
        AnalyticsHelper::AppendAdSourceParameterToURL(url, ImpressionData{.ad_source = source});
        return url;
    };
    // Only the added value is escaped, which turns "x y&z" into x%20y%26z; the space already in
    // the address stays as it was.
    EXPECT_EQ(append("https://a/t?net=Test Ads", "x y&z"), "https://a/t?net=Test Ads&ad_source=x%20y%26z");
    // A query that is still empty needs no & before the parameter, and an empty source is reported
    // as unknown.
    EXPECT_EQ(append("https://a/t?", ""), "https://a/t?ad_source=unknown");
    EXPECT_EQ(append("https://a/t", "x"), "https://a/t?ad_source=x");
    EXPECT_THROW(append("?action=show", "x"), std::invalid_argument);
}

TEST_F(ReportingTest, ATrackingPingNamesTheApplicationOnce) {
    const tools::Services& web = StartServices();
    Configure("");
    // The tracker is not enabled yet, so this call must neither send nor log anything.
    StatsTracker::CallUrl(web.Url() + "/ad-tracking?action=unwanted");
    AppConfig::settings->ad_tracker_enabled = true;
    StatsTracker::CallUrl(web.Url() + "/ad-tracking?action=show&platform=own");
    StatsTracker::CallUrl(web.Url() + "/nowhere?action=show");
    Settle();

    EXPECT_EQ(web.Requests("/ad-tracking").size(), 1);
    // The back of the queue is its oldest record, so this is the first call that was let through,
    // with the bundle and version added to its address.
    EXPECT_EQ(SDKDebug::logQueue.back().message,
              "StatsTracker CallUrl (url: " + web.Url() +
                  "/ad-tracking?action=show&platform=own&bundle_id=com.ombrelo.boughstead&app_version=1.0.0)");
    EXPECT_EQ(TimesLogged("Error while requesting url: "), 1);
}

TEST_F(ReportingTest, TheCountryGateNeedsAListThatLacksThePlayer) {
    // Without a configuration nothing may be sent.
    EXPECT_FALSE(GoogleAnalytics::CanSendEvent());
    // An empty list keeps the gate shut. "lT" bars the player's "Lt" whatever the case, but " lt"
    // with its space is a different entry and leaves the gate open.
    for (const auto& [barred, open] : {std::pair{"", false}, {"de;lT", false}, {"de; lt", true}}) {
        Configure(barred);
        EXPECT_EQ(GoogleAnalytics::CanSendEvent(), open) << barred;
    }
    AppConfig::settings->ga_disabled = true;
    EXPECT_FALSE(GoogleAnalytics::CanSendEvent());
}

TEST_F(ReportingTest, TheNewestFirebaseEventsWaitForTheConfiguration) {
    // The queue holds 1000, so of 1005 events 0 to 4 are dropped and 5 to 1004 remain.
    for (int i = 0; i < 1005; ++i) FirebaseWrapper::LogEvent(std::to_string(i));
    // A generic event is not queued while Firebase is not ready, so it must be missing from the
    // end of the list below.
    FirebaseWrapper::TrackGenericEvent("too early");
    StartFirebase();
    EXPECT_TRUE(firebase.events.empty());

    Configure("DE");
    RunSeconds(1);
    EXPECT_EQ(firebase.collectionEnabled, true);
    ASSERT_EQ(firebase.events.size(), 1000);
    EXPECT_EQ(firebase.events.front().name, "5");
    EXPECT_EQ(firebase.events.back().name, "1004");
}

TEST_F(ReportingTest, FirebaseHearsOfAdsAndTheirMilestones) {
    Configure("DE");
    StartFirebase();
    FirebaseWrapper::TrackAdImpressionEvent("Net", "video", "20", ImpressionData{.currency = "EUR", .value = 0.5});
    FirebaseWrapper::TrackAdImpressionEvent("Net", "video", "21", {});
    for (const int day : {0, 1}) FirebaseWrapper::TrackAdFirst24hImpressions(day, "15");

    std::vector<std::string> events;
    for (const auto& event : firebase.events)
        events.push_back(fmt::format("{}/{}", event.name, event.parameters.size()));
    // The 20th ad adds a milestone event and the 21st does not; the 15th counts on day 0 but not
    // on day 1. Impression data raises the parameters from 3 to 9.
    EXPECT_THAT(events, ElementsAre("ad_finished/9", "ad_finished_20/0", "ad_finished/3", "ad_finished_24h_15/0"));
    EXPECT_EQ(firebase.events[0].parameters[7], (Firebase::Parameter{"currency", "USD"}));
}

TEST_F(ReportingTest, FirebaseHearsNothingInABarredCountryOrWithoutItsDependencies) {
    // Each round has one reason for silence: first a barred country with Firebase available, then
    // an allowed country with its dependencies missing.
    for (const bool available : {true, false}) {
        Launch([&] {
            if (!available) firebase.dependencyStatus = Firebase::DependencyStatus::UnavailableOther;
            Configure(available ? "LT" : "DE");
            FirebaseWrapper::LogEvent("early");
            StartFirebase();
            FirebaseWrapper::LogEvent("late");
            EXPECT_EQ(FirebaseWrapper::is_initialized(), available);
            // Collection may have been switched off or left unset; it must just not be on.
            EXPECT_NE(firebase.collectionEnabled, true);
            EXPECT_TRUE(firebase.events.empty());
        });
    }
}

TEST_F(ReportingTest, TheSdkLogKeepsItsNewestRecordsAndTestModeIsExactlyOne) {
    constexpr auto SERVICE = SDKDebug::ServiceName::StagioAnalytics;
    for (int i = 0; i < 2003; ++i) SDKDebug::Log(SERVICE, std::to_string(i));
    // New records go to the front and 2000 are kept, so of 0 to 2002 the oldest left is 3.
    EXPECT_EQ(SDKDebug::logQueue.front().message, "2002");
    EXPECT_EQ(SDKDebug::logQueue.back().message, "3");

    SavedData::Init();
    for (const int value : {1, 2}) {
        SavedData::SetInt("SDKDebugging_StagioAnalytics_enabled", value);
        EXPECT_EQ(SDKDebug::IsServiceInTestMode(SERVICE), value == 1);
    }
}

}  // namespace
}  // namespace ombrelo
