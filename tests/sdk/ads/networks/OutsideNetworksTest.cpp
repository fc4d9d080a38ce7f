#include "platform/outside/ironsource/IronSourceStandIn.h"
#include "platform/outside/kidoz/KidozStandIn.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/reporting/AnalyticsHelper.h"
#include "tests/sdk/ads/networks/NetworksFixture.h"

namespace ombrelo {

using namespace engine;
using namespace testing;

namespace {

/// An SDK that reports only what the test has it report.
struct ScriptedMediation : IronSourceStandIn {
    // Opens nothing and raises nothing, so the show stays pending until the test calls Tell.
    void showRewardedVideo(const std::string&) override {}
    void showInterstitial(const std::string&) override { throw std::runtime_error("broken"); }
    // Passes an empty payload, so no impression data comes with any event.
    void Tell(IronSourceEvent event) { onAdEvent.Raise(event, {}); }
};

struct ImpressionRecorder : IOnTrackAdImpressionEvent {
    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::vexapulse; }
    void TrackAdImpressionEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::optional<ImpressionData>& impression) override {
        EXPECT_TRUE(MainThread::IsCurrent());
        // Keeps platform and value in one string, so a test can compare the order, the number and
        // the content of the records at once.
        heard.push_back(impression ? fmt::format("{} {}", impression->ad_platform, impression->value) : "none");
    }

    std::vector<std::string> heard;
};

}  // namespace

using OutsideNetworksTest = NetworksFixture;

TEST_F(OutsideNetworksTest, AChildGetsTheChildKeysAndEveryChildFlagInOrder) {
    Start();
    const IronSourceStandIn& sdk = IronSourceStandIn::Installed();
    // The order is part of the check: every flag has to be set before "init", since an SDK that
    // has already started could make its first requests without them.
    EXPECT_THAT(sdk.setup,
                ElementsAre("consent=false", "do_not_sell=true", "is_child_directed=true", "is_deviceid_optout=true",
                            "AdMob_TFCD=true", "AdMob_TFUA=true", "AdMob_MaxContentRating=MAX_AD_CONTENT_RATING_G",
                            "Pangle_COPPA=1", "StagioAds_coppa=true", "Vungle_coppa=true", "InMobi_AgeRestricted=true",
                            "META_Mixed_Audience=true", "DT_IsChild=true", "DT_COPPA=true", "Mintegral_COPPA=true",
                            "segment", "init", "validate"));
    EXPECT_EQ(sdk.appKey, "sample-ironsource-key1");
    EXPECT_THAT(sdk.segment.customs, ElementsAre(Pair("newUser", "1"), Pair("under3SessionsUser", "1")));
    EXPECT_EQ(KidozStandIn::Installed().publisherId, "sample-kidoz-key1");
    EXPECT_EQ(KidozStandIn::Installed().securityToken, "sample-kidoz-key2");
    // The key of the unit depends on the age as well: 201 for a child, 401 for the grown-up in the
    // next case.
    EXPECT_EQ(TimesLogged("Load Interstitial ad with key: 201"), 1);
}

TEST_F(OutsideNetworksTest, AGrownUpWithoutConsentGetsTheOtherKeysAndStillNoDeviceId) {
    // Start is not used here because the age and the session number are set after the
    // configuration is handed over and before the frames that start the networks.
    ASSERT_TRUE(AppConfig::InitData(ToJson(config)));
    PrivacySettings::age_over_kids_protection_limit = true;
    SavedData::session_num = 4;
    RunSeconds(1);
    const IronSourceStandIn& sdk = IronSourceStandIn::Installed();
    // The age changes the child flags only: without consent, the opt-out from sale and from the
    // device id stay on.
    EXPECT_THAT(sdk.setup, IsSupersetOf({"consent=false", "do_not_sell=true", "is_child_directed=false",
                                         "is_deviceid_optout=true", "Pangle_COPPA=0"}));
    EXPECT_THAT(sdk.setup, Not(testing::Contains(StartsWith("AdMob_MaxContentRating"))));
    EXPECT_EQ(sdk.appKey, "sample-ironsource-key1_no_comp");
    // The session number is 4, so the player no longer counts as having under three sessions.
    EXPECT_EQ(sdk.segment.customs.at("under3SessionsUser"), "0");
    EXPECT_EQ(KidozStandIn::Installed().securityToken, "sample-kidoz-key2_no_comp");
    EXPECT_EQ(TimesLogged("Load Interstitial ad with key: 401"), 1);
}

TEST_F(OutsideNetworksTest, ImpressionsReachTheTrackersOnceAndOnTheMainThread) {
    const auto recorder = std::make_shared<ImpressionRecorder>();
    // Registered before Start, so that no impression can be missed.
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(recorder);
    Start();
    for (const int network : {IRON, IRON, VEXA, AWESOME, KIDOZ}) {
        ASSERT_EQ(Show(network), network);
        WatchToTheEnd();
    }
    // Five shows give five records. IRON appears twice to prove that a second show is neither
    // swallowed nor reported double.
    EXPECT_THAT(recorder->heard, ElementsAre("IronSource 0.0125", "IronSource 0.0125", "VexaAds 0.004",
                                             "SuperAwesome 0.006", "Kidoz 0.008"));
}

TEST_F(OutsideNetworksTest, TheMediationWaitsForALateRewardAndALateImpression) {
    const auto sdk = std::make_shared<ScriptedMediation>();
    // The agent is replaced before Start, so the connector is set up with this one.
    IronSource::Agent = sdk;
    Start();

    for (const bool rewarded : {true, false}) {
        ASSERT_EQ(Show(IRON), IRON);
        sdk->Tell(IronSourceEvent::VideoOpened);
        RunSeconds(1.1f);
        sdk->Tell(IronSourceEvent::VideoClosed);
        // Four frames after the close the answer is still open, because the reward may arrive
        // later than the close. One frame more settles it: true if the reward came in time,
        // otherwise false.
        RunFrames(4);
        EXPECT_FALSE(answer);
        if (rewarded) sdk->Tell(IronSourceEvent::VideoRewarded);
        RunFrames(1);
        EXPECT_EQ(answer, rewarded);
        RunFrames(2);
    }
    // No impression data ever came, so each of the two shows is tracked without it once the wait
    // is over.
    EXPECT_EQ(TimesLogged("tracking shown ad without additional impression data"), 2);
    EXPECT_EQ(AdServices::rewarded_videos_shown, 2);

    // The scripted interstitial throws, and the show must go on to another network.
    EXPECT_THAT(Show(IRON, AdLocation::KEYWORD_BRANCH_START_END), Not(AnyOf(0, IRON)));
    EXPECT_EQ(TimesLogged("IronSource ShowAd exception: broken"), 1);
}

TEST_F(OutsideNetworksTest, ABannerStaysHiddenUntilItIsShown) {
    config.ads.push_back({"scene_banner", 1, {{.ad_network_id = IRON, .enabled = true, .type = "banner"}}});
    AdServices::SetAdLoadPreferences({AdPreferences::BannerSize::LARGE, AdPreferences::BannerPosition::BOTTOM});
    Start();
    // The banner has had a second to load by now, but loading alone must not put it on the screen.
    EXPECT_FALSE(Object::Find("AdBanner"));
    ASSERT_EQ(Show(IRON, AdLocation::KEYWORD_SCENE_BANNER), IRON);
    EXPECT_TRUE(Object::Find("AdBanner"));
    // A banner stays up beside the game, so it must not block other shows the way a video does.
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    AdServices::HideBannerAd();
    EXPECT_FALSE(Object::Find("AdBanner"));
}

TEST_F(OutsideNetworksTest, AVideoThatMayNotBeSkippedGetsItsCrossAtTheEnd) {
    config.settings.super_awesome_skipable_ads = config.settings.vexa_ads_closable_video_enabled = false;
    Start();
    for (const int network : {AWESOME, VEXA}) {
        ASSERT_EQ(Show(network), network);
        // With both settings off there is no cross at first; WatchToTheEnd can close the ad only
        // because the cross appears once the video has finished.
        EXPECT_FALSE(Object::Find("SheetClose"));
        RunSeconds(5.1f);
        EXPECT_EQ(WatchToTheEnd(), true);
    }
}

}  // namespace ombrelo
