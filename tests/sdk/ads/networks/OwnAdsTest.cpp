/*
 * Runs the VexaAds wrapper against a replaced Java side and checks both directions of the bridge.
 * Calls to the bridge class are collected by method name, and callbacks go back as messages to the
 * Ombrelo object. A test changes the configuration first, then calls Start, then shows ads or
 * reports a callback, and finally looks at the collected calls, the log and the state of the ad
 * unit.
 */
#include "sdk/ads/vexa/VexaAdsWrapper.h"
#include "sdk/ads/vexa/bridge/VexaAdsAndroid.h"
#include "tests/sdk/ads/networks/NetworksFixture.h"

namespace ombrelo {

using namespace engine;
using namespace testing;

class OwnAdsTest : public NetworksFixture {
protected:
    static constexpr const char* BRIDGE = VexaAdsAndroid::ANDROID_NATIVE_BRIDGE_CLASS;

    OwnAdsTest() {
        Java::onCall = [this](const JavaCall& call) {
            if (call.className == BRIDGE) calls[call.method].push_back(call.arguments);
        };
    }
    // The hook is static and holds this fixture's address, so it has to be cleared before the map
    // it writes to is gone.
    ~OwnAdsTest() override { Java::onCall = nullptr; }

    void Report(const std::string& method, const std::string& text = {}) {
        Java::SendMessage("Ombrelo", method, text);
        RunFrames(2);
    }

    std::map<std::string, std::vector<JavaArguments>> calls;
};

TEST_F(OwnAdsTest, DropsRequestsBeforeItsStartAndKeepsFiltersForIt) {
    // The limit of 1 and the load are lost for good, while the filter request stays open and is
    // answered after the start. The only limit that Java ever receives is the configured 7.
    VexaAds::Set("SetCacheVideoLimit", 1);
    VexaAds::Request(VexaAdRequest::Load, VexaAdFormat::Playable);
    VexaAds::AddFilter("cats");
    const auto filters = VexaAds::GetFilters();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(filters.IsDone());

    config.settings.vexa_ads_cache_video_limit = 7;
    Start();
    VexaAds::Init();
    EXPECT_THAT(filters.Get(), ElementsAre("cats"));
    EXPECT_EQ(calls["init"].size(), 1u);
    EXPECT_TRUE(calls["loadPlayable"].empty());
    EXPECT_EQ(calls["setCacheVideoLimit"], std::vector<JavaArguments>{{7}});
    EXPECT_EQ(calls["setPanelEvents"].at(0),
              (JavaArguments{"Ombrelo", "OnPanelLoadedCallback", "OnPanelShowCallback", "OnPanelClickCallback",
                             "OnPanelNoFillCallback", "OnPanelErrorCallback"}));
    EXPECT_EQ(TimesLogged("VexaAds (native): Serving sample ads"), 1);
}

TEST_F(OwnAdsTest, ALibraryThatFailsToStartLeavesOnlyItsOwnAdsOut) {
    Java::Redefine(BRIDGE, "getInstance", [](JavaObject) { throw JavaError("missing"); });
    Start();
    EXPECT_EQ(TimesLogged("Failed to add ad service ID: VexaAds"), 1);
    // Another network has to step in, so the result is neither 0 nor VEXA.
    EXPECT_THAT(Show(VEXA), Not(AnyOf(0, VEXA)));
}

TEST_F(OwnAdsTest, BothKindsOfVideoShareAStoreAndACachedAdEmptiesNothing) {
    config.settings.vexa_ads_auto_cache_video_enabled = true;
    config.ads.push_back(
        {"movie_theater", 1, {{.ad_network_id = VEXA, .enabled = true, .type = "interstitial_video"}}});
    Start();
    Behave(VEXA, "silent");
    ASSERT_EQ(Show(VEXA, AdLocation::KEYWORD_MOVIE_THEATER), VEXA);
    EXPECT_EQ(Unit(VEXA).state, AdData::STATE_EMPTY);
    WatchToTheEnd();

    ASSERT_EQ(Show(VEXA), VEXA);
    EXPECT_EQ(calls["showCachedRewardedVideo"].size(), 1u);
    EXPECT_EQ(Unit(VEXA).state, AdData::STATE_LOADING);
    // An error reported during the show must not end it: the video still runs to its end and earns
    // its reward.
    Report("OnRewardedVideoErrorCallback", "a TIMEOUT_ERROR");
    EXPECT_TRUE(AdServices::active_service->IsShowing());
    EXPECT_EQ(WatchToTheEnd(), true);
}

TEST_F(OwnAdsTest, ThePanelShowsOverTheRunningGameAtItsOffset) {
    Start();
    AdServices::SetPanelAdOffset({3, -5});
    // The result is 0 even though the panel does appear, so the test looks for the showPanel call
    // and its fourth argument instead.
    EXPECT_EQ(Show(VEXA, AdLocation::KEYWORD_START_PANEL), 0);
    RunSeconds(1);
    const auto offset = calls["showPanel"].at(0).at(3).As<JavaObject>();
    EXPECT_EQ(offset.Get<int>("x"), 3);
    EXPECT_EQ(offset.Get<int>("y"), -5);
    EXPECT_FALSE(World::IsPaused());
    Tap("AdPanel");
    EXPECT_EQ(TimesLogged("VexaAds: Event panel ad click"), 1);

    AdServices::HidePanelAd(true);
    RunSeconds(1);
    EXPECT_FALSE(Object::Find("AdPanel"));
}

TEST_F(OwnAdsTest, AConversionModelThatDoesNotParseIsNone) {
    std::vector<std::string> names;
    VexaAdsWrapper::ConversionModelUpdatedEvent.Subscribe(
        this, [&](const std::optional<ConversionModel>& model) { names.push_back(model ? model->name : "none"); });
    Start();
    // The start itself raises the event with Sample. Malformed text and a null value must then
    // each raise it again without a model.
    for (const JavaValue& text : {JavaValue("{oops"), JavaValue()}) {
        Java::Redefine(BRIDGE, "getConversionModelJson", [text] { return text; });
        Report("OnConversionModelUpdateCallback");
    }
    EXPECT_THAT(names, ElementsAre("Sample", "none", "none"));
}

}  // namespace ombrelo
