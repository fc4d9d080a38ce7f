/*
 * Builds the two tabs of the ads console on a canvas and compares their labels with the state of
 * the ad facade and its config. The tabs are found by object name and read as text, so names and
 * wording are both part of what is checked. The facade is normally updated every frame through the
 * tweens service. Cases that need its state or timers to hold still empty that service first, and
 * one puts it back later.
 */
#include <gmock/gmock.h>

#include "platform/base/Strings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Elements.h"
#include "sdk/ads/console/ContentAds.h"
#include "sdk/ads/console/ContentStats.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace ombrelo {
namespace {

using namespace engine;

class ConsoleTabsTest : public AdsFixture {
protected:
    /// A tab as the console makes it, from its builder.
    template <class Content>
    Content& Tab(const std::string& name) {
        Object& tab = AddRect(canvas, "Tab-" + name).GetObject();
        Content::Build(tab);
        // Gives the tab a frame to start and fill its labels before the case looks at them.
        RunFrames();
        return tab.Require<Content>();
    }

    /// The first label at or below the object, which may be given as a path below another.
    static std::string TextOf(std::string_view name, std::string_view below = "") {
        Object* object = Object::Find(name);
        if (object) object = object->FindChild(below);
        const Label* label = object ? object->InChildren<Label>() : nullptr;
        // A missing label yields a readable text instead of a crash, so a failed comparison says
        // which path was not found.
        return label ? label->Text() : "(no label at " + std::string(name) + '/' + std::string(below) + ')';
    }

    static Refs<AdServiceData> Rows(const ContentAds& tab) { return tab.GetObject().AllInChildren<AdServiceData>(); }

    RectTransform& canvas = AddCanvas(Object::Create("Canvas")).GetRect();
};

TEST_F(ConsoleTabsTest, TheAdsTabSaysWhatItWaitsFor) {
    services.tweens = {};  // the facade stays in the states that the case sets
    ContentAds& tab = Tab<ContentAds>("Ads");
    const struct {
        int config;
        int facade;
        const char* status;
    } cases[] = {
        {AppConfig::STATE_LOADING, AdServices::STATE_ENABLED, "Loading AppConfig..."},
        {AppConfig::STATE_FAILED, AdServices::STATE_ENABLED, "Failed to load AppConfig."},
        {AppConfig::STATE_DISABLED, AdServices::STATE_ENABLED, "AppConfig is disabled."},
        {AppConfig::STATE_LOADED, AdServices::STATE_DISABLED, "Ad services are disabled."},
        {AppConfig::STATE_LOADED, AdServices::STATE_LOADING_CONFIG, "Loading ad services"},
        {AppConfig::STATE_LOADED, AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS, "Loading ad services"},
        {AppConfig::STATE_LOADED, AdServices::STATE_SHOWING_AD, "Loading ad services"},
    };
    for (const auto& [config, facade, status] : cases) {
        AppConfig::SetState(config);
        // Set after the config's state, so that the facade has the state of the case even if it
        // reacts to that change.
        AdServices::SetState(facade);
        RunFrames();
        ASSERT_TRUE(tab.loading_app_config) << status;
        EXPECT_EQ(tab.loading_app_config->Text(), status);
    }
    AdServices::SetState(AdServices::STATE_ENABLED);
    RunFrames();
    // Once the facade is enabled the label itself is gone, not merely emptied.
    EXPECT_FALSE(tab.loading_app_config);
}

TEST_F(ConsoleTabsTest, TheAdsTabListsTheNetworksUnitsAndShowsOneStraightAway) {
    Offer(GIFT, FIRST);
    Offer(COINS, SECOND, "interstitial");
    // The second network accepts the load but never reports it done, so its unit stays at Loading.
    second.fills = false;
    ContentAds& tab = Tab<ContentAds>("Ads");
    EXPECT_EQ(TextOf("ConsentInfo"), "Age over kids protection limit: False\nConsent to collect data: False");
    ApplyConfig();
    RunFrames();

    const Refs<AdServiceData> rows = Rows(tab);
    ASSERT_EQ(rows.size(), 2u) << "the no-fill units have no row";
    // Rows are named after the network's id and the ad's type, here 7 and video.
    EXPECT_EQ(TextOf("Unit-7-video", "Line/Title"),
              "First net, type: video, max load attempts: unlimited, loads left: unlimited, next load: 0.00s.");
    EXPECT_TRUE(Contains(TextOf("Unit-7-video", "Line/ShowAd"), "Loaded"));
    EXPECT_TRUE(Contains(TextOf("Unit-17-interstitial", "Line/ShowAd"), "Loading"));

    // Only a loaded unit shows, past the facade.
    Object::Find("Unit-17-interstitial")->Require<AdServiceData>().ShowAd();
    EXPECT_EQ(second.shows, 0);
    Object::Find("Unit-7-video")->Require<AdServiceData>().ShowAd();
    EXPECT_EQ(first.shows, 1);
    EXPECT_EQ(AdServices::active_service, &first);
    EXPECT_EQ(first.location_showing->keyword, GIFT);
    // The row calls the network directly: the service and location are noted as showing, but the
    // facade does not enter its own showing state.
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);

    PrivacySettings::consent_to_collect_data = true;
    // The flag alone tells nobody. Raising the event refreshes the label at once, with no frame in
    // between.
    PrivacySettings::OnChanged.Raise();
    EXPECT_EQ(TextOf("ConsentInfo"), "Age over kids protection limit: False\nConsent to collect data: True");
}

TEST_F(ConsoleTabsTest, TheStatsTabShortensTheTimersForTestAdsAndRestoresThem) {
    config.settings.first_ad_delay = 90;
    config.settings.next_ad_delay = 45;
    config.settings.forced_video_ad_interval = 0;
    Offer(AdLocation::KEYWORD_BRANCH_END);
    ContentStats& tab = Tab<ContentStats>("Stats");
    EXPECT_EQ(TextOf("TotalShown"), "Total Ads Shown: AdServices Not Initialized");
    ApplyConfig();
    services.tweens = {};  // the timers hold still while they are read
    AdServices::forced_ads_timeout = 0.5;
    RunFrames();
    // The number is written without its leading zero.
    EXPECT_EQ(TextOf("ForcedTimeout"), "Forced Ads Timeout: .5");
    EXPECT_EQ(TextOf("BranchEndTimeout"), "Forced Ads Branch End Timeout: Ready To Show");
    EXPECT_EQ(TextOf("TotalShown"), "Total Ads Shown: 0");
    // The timers must run again, as the waits below depend on them.
    services.tweens = AdServices::Update;

    tab.SetInterstitialTimer();
    EXPECT_EQ(TextOf("ShortenTimers"), "Restore Timers");
    EXPECT_EQ(AdServices::next_ad_delay, 1);
    EXPECT_EQ(AdServices::forced_location_delay, 1);
    EXPECT_EQ(AdServices::forced_location_branch_end_timeout, 5);
    RunSeconds(4);
    // The branch end timer was set to 5 seconds, so it still blocks after 4 and has run out after
    // 5.5.
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END, false));
    RunSeconds(1.5f);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END, false));

    tab.SetInterstitialTimer();
    EXPECT_EQ(TextOf("ShortenTimers"), "Shorten Timers");
    // Restoring works by reading the config again, so the facade drops back to loading and needs
    // the next frames to take up the old delays.
    EXPECT_EQ(AdServices::State(), AdServices::STATE_LOADING_CONFIG);
    RunFrames(2);
    EXPECT_EQ(AdServices::next_ad_delay, 45);
    // The first delay of 90 has started over, less the few frames run since.
    EXPECT_GT(AdServices::forced_ads_timeout, 80);
}

}  // namespace
}  // namespace ombrelo
