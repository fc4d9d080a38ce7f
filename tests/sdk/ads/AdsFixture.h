/// The facade with two scripted networks behind it.
#pragma once

#include "platform/base/JsonRecord.h"
#include "platform/base/Time.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsStart.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {

/// Unless it is told otherwise, it loads at once and stays up until the test ends its show.
class FakeNetwork : public AdService {
public:
    explicit FakeNetwork(int id) : AdService(id) {}

    void Init() override {
        ++starts;
        // Called before the state changes, so the hook still sees the network as not enabled.
        if (onInit) onInit();
        state = STATE_ENABLED;
    }

    bool LoadAd(AdData& ad, const std::optional<AdPreferences>&) override {
        loadTimes.push_back(engine::Time::Realtime());
        ad.SetStartedLoading();
        // Without a fill the ad is left loading: neither loaded nor failed.
        if (fills) ad.SetLoaded();
        return true;
    }

    bool ShowAd(AdData& ad) override {
        AdService::ShowAd(ad);
        // Counts attempts, so a show that onShow refuses is included.
        ++shows;
        if (!onShow()) return false;
        // An in-game ad does not occupy the network, which stays free to show others.
        if (ad.type != AdData::TYPE_IN_GAME) state = STATE_SHOWING_AD;
        return true;
    }

    void Update() override {
        // The base update is left out by default, so that it cannot end a show while the test is
        // waiting.
        if (timesOut) AdService::Update();
    }

    void HidePanelAd(bool) override { ++panelHides; }
    void OnAddInGameAdUnit(InGameAdUnit&) override { ++slots; }
    void OnRemoveInGameAdUnit(InGameAdUnit&) override { --slots; }

    bool fills = true;
    bool timesOut = false;
    std::function<void()> onInit;
    std::function<bool()> onShow = [] { return true; };

    int starts = 0;
    int shows = 0;
    int panelHides = 0;
    // A balance of units added and removed, back at 0 when all are gone.
    int slots = 0;
    std::vector<double> loadTimes;
};

class AdsFixture : public test::EngineTest {
protected:
    static constexpr int FIRST = 7;
    static constexpr int SECOND = 17;

    // The networks are registered in the initializer list, ahead of AdServices::Init in the body,
    // so they are there when the facade starts.
    AdsFixture() : first(AddNetwork(FIRST, "First net")), second(AddNetwork(SECOND, "Second net")) {
        SavedData::Init();
        StartAds();
        AdServices::Init();
        services.tweens = AdServices::Update;
        config.settings.ads_enabled = true;
        config.settings.rewarded_ads_enabled = true;
        config.settings.interstitial_ads_enabled = true;
    }

    /// Adds an enabled ad to the keyword's location.
    void Offer(const AdLocationKeyword& keyword, AppConfigAd ad) {
        // Only the last entry is compared, so offers for one keyword must follow each other to
        // share a location. Offering GIFT, COINS and GIFT again would make three entries.
        if (config.ads.empty() || config.ads.back().keyword != keyword.keyword) config.ads.push_back({keyword.keyword});
        ad.enabled = true;
        config.ads.back().ad.push_back(ad);
    }

    void Offer(const AdLocationKeyword& keyword, int network = FIRST, std::string type = "video") {
        Offer(keyword, {.ad_network_id = network, .type = type});
    }

    /// Then runs the frames in which it is read and its units are loaded.
    void ApplyConfig() {
        // A failed assertion here leaves this method, not the test that called it, and skips the
        // frames.
        ASSERT_TRUE(AppConfig::InitData(engine::ToJson(config)));
        RunFrames(2);
    }

    bool Show(const AdLocationKeyword& keyword) {
        // The return value is the facade's immediate answer. What the callback says later is added
        // to answers, one entry a call.
        return AdServices::ShowAd(keyword, [this](bool completed) { answers.push_back(completed); });
    }

    const AdLocationKeyword& GIFT = AdLocation::KEYWORD_TIMED_GIFT;
    const AdLocationKeyword& COINS = AdLocation::KEYWORD_REWARD_COINS;

    // Must stay above the two networks: their initializers already write to it through AddNetwork.
    AppConfigData config;
    FakeNetwork& first;
    FakeNetwork& second;
    std::vector<bool> answers;

private:
    FakeNetwork& AddNetwork(int id, std::string title) {
        config.ad_networks.push_back({.ad_network_id = id, .title = title, .settings = {.enabled = true}});
        AdServices::RegisterAdService(std::make_unique<FakeNetwork>(id));
        // The service just registered is the last one waiting to be initialized. The facade owns
        // it, and the fixture only keeps a reference.
        return static_cast<FakeNetwork&>(*AdServices::unintialized_ad_services.back());
    }
};

}  // namespace ombrelo
