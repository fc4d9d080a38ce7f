#include "sdk/ads/test/TestAdsWrapper.h"

#include "sdk/ads/AdLocation.h"
#include "sdk/ads/test/TestAdsController.h"

namespace ombrelo {

namespace {

constexpr char UNDEFINED[] = "undefined";

}  // namespace

TestAdsWrapper::TestAdsWrapper() : AdService(SERVICE_TEST_ADS) {
    title = "Test ads";
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    return {.ad_network_id = SERVICE_TEST_ADS,
            .keyword = "testads",
            .title = "Test Ads",
            .settings = {.enabled = true, .allow_no_comp = true}};
}

void TestAdsWrapper::Init() {
    state = STATE_ENABLED;
    max_interstitial_attempts = max_interstitial_video_attempts = max_rewarded_video_attempts = max_panel_attempts =
        max_banner_attempts = max_in_game_attempts = AdData::UNLIMITED_ATTEMPTS;
    test_mode = false;
}

bool TestAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
    if (ad.state != AdData::STATE_EMPTY) return false;
    ad.SetStartedLoading();
    if (!AdData::IsInterstitialOrVideo(ad.type) && ad.type != AdData::TYPE_PANEL) return false;
    engine::Routines::Start(FinishLoading(&ad));
    return true;
}

engine::Routine TestAdsWrapper::FinishLoading(AdData* ad) {
    co_await engine::RealSeconds(RandomLoadTime);
    SetAdLoaded(ANY_KEY, ad->type);
    TrackAdLoaded(ad);
}

bool TestAdsWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    if (ad.type == AdData::TYPE_PANEL) {
        TestAdsController::Require().ShowPanelAd();
        return true;
    }
    if (!AdData::IsInterstitialOrVideo(ad.type)) return false;

    state = STATE_SHOWING_AD;
    m_tryShowAd = true;
    m_triesCounter = 0;
    ad.SetEmpty();
    UpdateSessionAdStats(EVENT_SHOW, ad.type);
    return true;
}

void TestAdsWrapper::HidePanelAd(bool) {
    if (TestAdsController::instance) TestAdsController::instance->HidePanelAd();
}

void TestAdsWrapper::Update() {
    if (m_tryShowAd) TryShowAd();
}

void TestAdsWrapper::TryShowAd() {
    if (!location_showing && ++m_triesCounter <= TRIES_LIMIT) return;
    m_tryShowAd = false;

    TestAdsController& controller = TestAdsController::Require();
    // With each show, since there may be more than one test connector.
    controller.SetCloseCallback([this](bool completed) { AdCompleted(completed); });
    controller.ShowAd(location_showing ? location_showing->ad->type : UNDEFINED,
                      location_showing ? location_showing->keyword.keyword : UNDEFINED);
}

}  // namespace ombrelo
