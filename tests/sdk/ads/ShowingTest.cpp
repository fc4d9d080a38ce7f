/*
 * These cases follow an ad from the question whether it may be shown to the answer given to the
 * game. AdServices picks candidates for a location, tries them in order, mutes the sound while one
 * runs and calls the callback when the show ends. The tests drive the connectors by hand and move
 * the clock with RunFrames and RunSeconds, so every time limit is counted in simulated seconds.
 * Later cases cover the order of candidates and the tracking of events.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioListener.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace ombrelo {
namespace {

using engine::AudioListener;
using testing::ElementsAre;
using testing::HasSubstr;

using AdShowingTest = AdsFixture;

TEST_F(AdShowingTest, EveryEndOfAShowAnswersOnceAndBringsTheSoundBack) {
    Offer(GIFT);
    ApplyConfig();
    // Each row ends a running show in its own way and names the answer the game must get. A skip
    // counts as watched after 12 seconds but not after 8, and an ad that never came up is answered
    // with true. The rows that read the configuration again leave ads enabled a few frames later;
    // the disabling row comes last because nothing in the loop turns them on again.
    const struct {
        const char* name;
        std::function<void()> end;
        bool watched;
    } CASES[] = {
        {"completed", [&] { first.AdCompleted(true); }, true},
        {"skipped early", [&] { RunSeconds(8), first.AdCompleted(false); }, false},
        {"skipped after the reward time", [&] { RunSeconds(12), first.AdCompleted(false); }, true},
        {"watchdog", [&] { RunSeconds(60); }, false},
        {"never came up", [&] { first.timesOut = true, RunSeconds(5.1f), first.timesOut = false; }, true},
        {"read again", [] { AdServices::SetState(AdServices::STATE_LOADING_CONFIG); }, false},
        {"completed, then read again",
         [&] { first.AdCompleted(true), AdServices::SetState(AdServices::STATE_LOADING_CONFIG); }, true},
        {"disabled", [] { AdServices::SetState(AdServices::STATE_DISABLED); }, false},
    };
    for (const auto& [name, end, watched] : CASES) {
        SCOPED_TRACE(name);
        answers.clear();
        ASSERT_TRUE(Show(GIFT));
        // While one show is running a second one is refused, and it must not add an answer of its
        // own.
        EXPECT_FALSE(Show(GIFT));
        RunFrames(2);
        EXPECT_EQ(AudioListener::volume, 0);
        EXPECT_TRUE(answers.empty());

        end();
        RunFrames(3);
        EXPECT_EQ(AudioListener::volume, 1);
        // The show is already settled, so this must neither call the callback again nor change the
        // answer; the list below has to hold exactly one element.
        first.AdCompleted(true);  // a late word from the network
        RunFrames(3);
        EXPECT_THAT(answers, ElementsAre(watched));
    }
}

TEST_F(AdShowingTest, ACallbackThatThrowsDoesNotJamTheFacade) {
    Offer(GIFT);
    ApplyConfig();
    // The exception leaves the callback in the middle of ending the show. It must be reported
    // once, and the facade must still let go of the finished show, or no further ad could start.
    ASSERT_TRUE(AdServices::ShowAd(GIFT, [](bool) { throw std::runtime_error("gone"); }));
    first.AdCompleted(true);
    RunFrames(3);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_TRUE(AdServices::CanShowAd(GIFT, true));
}

TEST_F(AdShowingTest, ForcedAdsKeepTheirDistance) {
    const auto& map = AdLocation::KEYWORD_BRANCH_START_END;
    const auto& branchEnd = AdLocation::KEYWORD_BRANCH_END;
    Offer(map, FIRST, "interstitial");
    Offer(branchEnd, FIRST, "interstitial");
    config.settings.first_ad_delay = 10;
    config.settings.next_ad_delay = 5;
    // This interval binds the branch end only, and it also counts from the start, before any ad
    // has been shown.
    config.settings.forced_video_ad_interval = 20;
    ApplyConfig();
    // The clock runs on between calls, so the arguments add up: the first three calls look at 9,
    // 11 and 21 seconds.
    const auto allowedAfter = [&](float seconds) {
        RunSeconds(seconds);
        return std::pair(AdServices::CanShowAd(map, true), AdServices::CanShowAd(branchEnd, true));
    };
    EXPECT_EQ(allowedAfter(9), std::pair(false, false));
    // At 11 seconds the first delay of 10 is over, but the interval of 20 still holds the branch
    // end back.
    EXPECT_EQ(allowedAfter(2), std::pair(true, false));
    EXPECT_EQ(allowedAfter(10), std::pair(true, true));

    ASSERT_TRUE(Show(branchEnd));
    first.AdCompleted(true);
    // The finished show starts both limits anew: at 4 seconds the delay of 5 blocks both, at 6
    // only the interval of 20 is left, and at 21 both are free.
    EXPECT_EQ(allowedAfter(4), std::pair(false, false));
    EXPECT_EQ(allowedAfter(2), std::pair(true, false));
    EXPECT_EQ(allowedAfter(15), std::pair(true, true));
}

TEST_F(AdShowingTest, SwitchesAndThePaidBuildRuleAdsOut) {
    Offer(GIFT);
    Offer(COINS, FIRST, "static");
    Offer(AdLocation::KEYWORD_START_PANEL, FIRST, "panel");
    ApplyConfig();
    const auto allowed = [&] {
        return std::array{AdServices::CanShowAd(GIFT, false), AdServices::CanShowAd(COINS, false),
                          AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, false)};
    };
    // The switches are changed in the live settings without reading the configuration again, so
    // CanShowAd has to look at them on each call.
    AppConfig::settings->rewarded_ads_enabled = false;
    EXPECT_THAT(allowed(), ElementsAre(false, true, true));
    AppConfig::settings->rewarded_ads_enabled = true;
    AppConfig::settings->interstitial_ads_enabled = false;
    EXPECT_THAT(allowed(), ElementsAre(true, false, true));
    // The paid build loses the video and the static ad even with the rewarded switch on, and keeps
    // the panel.
    AppConfig::bundle_id_postfix = ".full";
    EXPECT_THAT(allowed(), ElementsAre(false, false, true));
}

TEST_F(AdShowingTest, FailingCandidatesFallThroughToNoFill) {
    Offer(GIFT);
    Offer(GIFT, SECOND);
    // One candidate throws and the other declines; both must pass the turn on, so each of the five
    // rounds reaches the second connector and ends without a show.
    first.onShow = []() -> bool { throw std::runtime_error("broken"); };
    second.onShow = [] { return false; };
    ApplyConfig();

    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Show(GIFT));
    EXPECT_EQ(second.shows, 5);
    EXPECT_EQ(TimesLogged("Failed to show ad from ad service ID: First net with error: broken"), 5);
    // Five misses in quick succession give one line, so a game that keeps asking does not flood
    // the log.
    EXPECT_EQ(TimesLogged("No Fill for 'timed_gift' location"), 1);

    first.state = second.state = AdService::STATE_DISABLED;
    // The no-fill location alone does not count as an ad that can be shown.
    EXPECT_FALSE(AdServices::CanShowAd(GIFT, true));
    // With eleven seconds between them the misses are logged again, but only up to ten lines: one
    // from the rounds above and nine from these twelve.
    for (int i = 0; i < 12; ++i) RunSeconds(11), Show(GIFT);
    EXPECT_EQ(TimesLogged("No Fill for"), 10);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdShowingTest, TheQueueOverridesPriorityAndFillRatesWeighTheDraw) {
    Offer(GIFT, {.ad_network_id = SECOND, .priority = 5, .type = "video"});
    Offer(GIFT, {.ad_network_id = FIRST, .priority = 1, .type = "video"});
    Offer(COINS, {.ad_network_id = FIRST, .fill_rate = 30, .type = "video"});
    Offer(COINS, {.ad_network_id = SECOND, .fill_rate = 10, .type = "video"});
    // The queue is used up as it is drawn from. 99 belongs to no candidate and is passed over, and
    // SECOND leads the first draw despite its priority of 5. The next draw finds the queue empty
    // and goes by priority, where the lower number comes first.
    config.settings.ad_priorities = {{.type = "video", .ad_networks = {99, SECOND}}};
    ApplyConfig();
    const auto order = [](const AdLocationKeyword& keyword) {
        std::vector<int> ids;
        for (const AdLocation* location : AdServices::SelectLocations(keyword.keyword)) {
            ids.push_back(location->ad->ad_network_id);
        }
        return ids;
    };
    EXPECT_THAT(order(GIFT), ElementsAre(SECOND, FIRST, AdService::SERVICE_NO_FILL));
    EXPECT_THAT(order(GIFT), ElementsAre(FIRST, SECOND, AdService::SERVICE_NO_FILL));

    // The no-fill location weighs as much as the first ad; when it is drawn, the second moves up: 40 of 70.
    int secondLeads = 0;
    for (int i = 0; i < 7000; ++i) {
        const std::vector<int> ids = order(COINS);
        ASSERT_EQ(ids.back(), AdService::SERVICE_NO_FILL);
        secondLeads += ids.front() == SECOND;
    }
    // 7000 * 40 / 70 is 4000. For independent draws the standard deviation is about 41, so a
    // margin of 250 is some six of them and chance will hardly break the test.
    EXPECT_NEAR(secondLeads, 4000, 250);
}

TEST_F(AdShowingTest, EventsReachTheTrackingLinkEscaped) {
    Offer(GIFT, {.campaign_id = 3, .ad_id = 4, .ad_network_id = FIRST, .key = "a&b", .type = "video"});
    config.settings.ad_tracker_enabled = true;
    config.settings.ad_tracker_link = "http://127.0.0.1:1/track";
    ApplyConfig();
    const AdLocation* location = first.ads[0]->ad_location;

    first.TrackEvent("request", location, "video", {}, true);
    first.TrackEvent("show", location, "video", ImpressionData{.ad_source = "x y"}, true);
    EXPECT_THAT(SDKDebug::logQueue.front().message,
                HasSubstr("/track?action=show&ad_network=First%20net&ad_network_id=7&ad_type=video&ad_count=1"
                          "&ad_source=x%20y&ad_id=4&ad_key=a%26b&ad_location=timed_gift&ad_campaign_id=3&platform="));
    // Without a location the link leaves out the ad's id, key, place and campaign, and without
    // impression data it leaves out the source.
    first.TrackEvent("show", nullptr, "panel", {}, true);
    EXPECT_THAT(SDKDebug::logQueue.front().message, HasSubstr("&ad_type=panel&ad_count=0&platform="));

    // An empty link stops the reporting only; the counters below still move.
    AppConfig::settings->ad_tracker_link = "";
    first.TrackEvent("show", location, "video", ImpressionData{}, true);
    EXPECT_EQ(SDKDebug::logQueue.size(), 2u);
    EXPECT_EQ(AdServices::rewarded_videos_shown, 2);
    // Three shows count here, the panel included, and the request does not. The counter for
    // rewarded videos stands at two because it leaves the panel out.
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), 3);

    // A connector that the configuration has not named counts and reports nothing.
    first.title.clear();
    first.TrackEvent("show", location, "video", {}, true);
    EXPECT_EQ(AdServices::rewarded_videos_shown, 2);
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), 3);
}

}  // namespace
}  // namespace ombrelo
