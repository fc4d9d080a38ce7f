/*
 * These cases check how a configuration becomes running ad networks. Each one fills config, mostly
 * through Offer, hands it over with ApplyConfig, and then reads the state of AdServices and what
 * the connectors first and second were asked to do. Changes to config must come before
 * ApplyConfig. Setting the state to STATE_LOADING_CONFIG runs the reading again. The last cases
 * follow the waiting time between failed loads, through a connector and then on AdData alone.
 */
#include <climits>

#include <gmock/gmock.h>

#include "sdk/core/privacy/PrivacySettings.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace ombrelo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

using AdReadingTest = AdsFixture;

TEST_F(AdReadingTest, LocationsShareUnitsAndThoseWithoutAConnectorAreDropped) {
    Offer(GIFT);
    Offer(GIFT, FIRST, "interstitial");
    Offer(GIFT, AdService::SERVICE_VUNGLE);
    Offer(COINS);
    Offer(AdLocation::KEYWORD_START_PANEL, SECOND, "panel");
    // With the second network off, its connector never starts and its panel location is dropped
    // with it.
    config.ad_networks[1].settings.enabled = false;
    ApplyConfig();

    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    // Three offers end in two units: the video that GIFT and COINS share, and the interstitial.
    // The shared unit points at the location read last, which is COINS.
    ASSERT_EQ(first.ads.size(), 2u);
    EXPECT_EQ(first.ads[0]->ad_location->keyword, COINS);
    EXPECT_EQ(second.starts, 0);
    // The Vungle offer leaves no line because no connector stands behind it, while a NoFill entry
    // is added at the end although nobody offered it.
    EXPECT_EQ(AdServices::GetAdsLogForLocation("timed_gift"),
              "timed_gift: First net video (<b><color=green>+</color></b>)\n"
              "timed_gift: First net interstitial (<b><color=green>+</color></b>)\n"
              "timed_gift: NoFill video (<b><color=green>+</color></b>)\n");
    // A location that loses its only network gets no NoFill entry either.
    EXPECT_EQ(AdServices::GetAdsLogForLocation("start_panel"), "");
}

TEST_F(AdReadingTest, AdsThatAreSwitchedOffStartNoNetwork) {
    Offer(GIFT);
    config.settings.ads_enabled = false;
    // The switch in config counts only once ApplyConfig has handed it over, so the answer is still
    // true here.
    EXPECT_TRUE(AdServices::RewardedAdsEnabled());
    ApplyConfig();
    EXPECT_EQ(AdServices::State(), AdServices::STATE_DISABLED);
    EXPECT_FALSE(AdServices::RewardedAdsEnabled());
    EXPECT_EQ(first.starts, 0);
}

TEST_F(AdReadingTest, ANetworkThatFailsToStartLeavesTheOthersAlone) {
    Offer(GIFT);
    Offer(COINS, SECOND);
    first.onInit = [] {
        try {
            throw std::runtime_error("no library");
        } catch (...) {
            // Nesting keeps the first exception inside the second; the log must show both
            // messages, the outer one with the network's title.
            std::throw_with_nested(std::runtime_error("no bridge"));
        }
    };
    ApplyConfig();
    EXPECT_EQ(TimesLogged("Failed to add ad service ID: First net with error: no bridge"), 1);
    EXPECT_EQ(TimesLogged("Inner Exception: no library"), 1);
    EXPECT_FALSE(AdServices::CanShowAd(GIFT, true));
    EXPECT_TRUE(AdServices::CanShowAd(COINS, true));
}

TEST_F(AdReadingTest, ItWaitsForPrivacyAndBlockersAndThenHeedsTheAge) {
    struct Notice : IAdServiceInitBlocker {
        bool ShouldBlock() override { return open; }
        bool open = true;
    };
    const auto notice = std::make_shared<Notice>();
    AdServices::WaitForPrivacySettings(true);
    AdServices::Init();
    Offer(GIFT);
    Offer(GIFT, SECOND);
    // Only the second network may run without the child-protection rules, which decides who starts
    // once the age is over the limit.
    config.ad_networks[1].settings.allow_no_comp = true;
    ApplyConfig();

    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::PrivacySettingsCollected();
    RunFrames(3);
    // The blocker is added before the privacy lock is released, so that release alone must not let
    // the start go ahead.
    AdServices::AddInitBlocker(notice);
    AdServices::UnlockPrivacyInit();
    RunFrames(3);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    EXPECT_FALSE(AdServices::ad_services_initialized);

    notice->open = false;
    RunFrames();
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    EXPECT_EQ(first.starts, 0);
    EXPECT_EQ(second.starts, 1);
}

TEST_F(AdReadingTest, ASecondReadingStartsNothingTwice) {
    Offer(GIFT);
    ApplyConfig();
    // Going back to this state makes the facade read the same configuration again, with the
    // connector already started and its unit already built.
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    RunFrames(2);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(first.ads.size(), 1u);
    EXPECT_EQ(AdServices::ad_services.size(), 3u);
}

TEST_F(AdReadingTest, TheCountrysOwnRateComesBeforeTheRateForAll) {
    config.info.country = "at";
    // The first network has two entries, and the later one wins because "DE;AT" names the country
    // "at", whatever the case. The second has no entry for it, so "US" is passed over and "All"
    // gives 3.
    config.settings.ad_rates_by_ad_network = {
        {FIRST, {{.country = "ALL", .video = 1}}},
        {SECOND, {{.country = "US", .video = 2}, {.country = "All", .video = 3}}},
        {FIRST, {{.country = "DE;AT", .video = 4}}},
    };
    ApplyConfig();
    EXPECT_EQ(first.TryGetImpressionRate("video"), 4);
    EXPECT_EQ(second.ImpressionAtRate("video", "Second").value().value, 3);
    EXPECT_EQ(first.TryGetImpressionRate("in_game"), std::nullopt);
}

TEST_F(AdReadingTest, LoadsThatTimeOutBackOffUpToTheLimit) {
    Offer(GIFT);
    config.ad_networks[0].settings.max_rewarded_video_attempts = 3;
    first.fills = false;
    ApplyConfig();
    // Each load times out after 10 seconds and then waits 3, then 6: 0, 0 + 10 + 3 = 13, 13 + 10 +
    // 6 = 29. A fourth load would be due at 29 + 10 + 12 = 51, well inside the 120 seconds, but
    // the limit of three attempts stops it.
    RunSeconds(120);
    EXPECT_THAT(first.loadTimes, ElementsAre(DoubleNear(0, 0.2), DoubleNear(13, 0.2), DoubleNear(29, 0.2)));
}

TEST(AdDataTest, TheBackOffSaturates) {
    EXPECT_EQ(AdData::GetTimeoutLenght(-1), 0);
    // The wait doubles from 3 seconds: 3, 6, 12, 24 for the attempts one to four.
    EXPECT_EQ(AdData::GetTimeoutLenght(4), 24);
    // Doubling without a ceiling would overflow after some thirty attempts; the wait may level off
    // but must not shrink or turn negative.
    for (int i = 1; i < 100; ++i) EXPECT_GE(AdData::GetTimeoutLenght(i + 1), AdData::GetTimeoutLenght(i)) << i;
    EXPECT_GT(AdData::GetTimeoutLenght(INT_MAX), 0);
}

}  // namespace
}  // namespace ombrelo
