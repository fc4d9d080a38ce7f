/// The facade with the four real connectors, their stand-ins, and the local services' sample configuration.
#pragma once

#include <gmock/gmock.h>

#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/base/Workers.h"
#include "platform/host/ads/SampleAd.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsStart.h"
#include "sdk/ads/vexa/VexaAds.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/sdk/SdkTest.h"
#include "tools/services/SampleAppConfig.h"

namespace ombrelo {

// Derived tests edit config first, then call Start once, and after that alternate Show with
// Outcome or WatchToTheEnd. The constructor brings the facade up but hands over no configuration,
// so no network is set up before Start.
class NetworksFixture : public test::SdkTest {
protected:
    static constexpr int VEXA = AdService::SERVICE_VEXAADS;
    static constexpr int IRON = AdService::SERVICE_IRONSOURCE;
    static constexpr int AWESOME = AdService::SERVICE_SUPER_AWESOME;
    static constexpr int KIDOZ = AdService::SERVICE_KIDOZ;

    NetworksFixture() {
        SavedData::Init();
        StartAds();
        AdServices::Init();
        engine::Object::Create("Ombrelo").Add<VexaAds>();
        // Updates the facade once per frame, but not while the world is paused, which it is while
        // a full-screen ad is open.
        services.tweens = [] {
            if (!engine::World::IsPaused()) AdServices::Update();
        };
        // Copies the SDK's own messages into the engine's log.
        SDKDebug::OnLog.Subscribe(this, [](const SDKLog& line) { engine::Log::Info(line.message); });
        // Tracking, the Soomla key, priorities and delays start out neutral, so a forced ad may
        // come at once and a test that needs one of them sets it itself.
        config.settings.ad_tracker_enabled = false;
        config.settings.soomla_app_key.clear();
        config.settings.ad_priorities.clear();
        config.settings.first_ad_delay = config.settings.next_ad_delay = 0;
    }

    // The network must be in config, as the search result is used without a check. Adding an entry
    // to the list can make an earlier reference invalid, so fetch it anew afterwards.
    AppConfigAdNetwork& Network(int id) {
        return *std::ranges::find(config.ad_networks, id, &AppConfigAdNetwork::ad_network_id);
    }

    void ChangeAds(int network, const std::function<void(AppConfigAd&)>& change) {
        for (AppConfigLocation& place : config.ads) {
            for (AppConfigAd& ad : place.ad) {
                if (ad.ad_network_id == network) change(ad);
            }
        }
    }

    /// Then gives the units the time to load.
    void Start() {
        // The configuration goes through JSON and is read the way a downloaded one would be; later
        // edits of config have no effect on the running facade.
        ASSERT_TRUE(AppConfig::InitData(engine::ToJson(config)));
        engine::Workers::WaitForAll();
        RunSeconds(1);
    }

    // Writes a document with a single entry, filed under the network's title, so it describes one
    // network at a time. Change a title before calling this, not after.
    void Behave(int network, const std::string& behaviour) {
        Write(engine::SampleAd::BEHAVIOUR_FILE, engine::Json::Object({{Network(network).title, behaviour}}).Dump());
    }

    // Works only after Start, and only for a network that has a unit of this type.
    static AdData& Unit(int network, std::string_view type = "video") {
        return **std::ranges::find_if(
            AdServices::unique_ads, [&](const AdData* ad) { return ad->ad_network_id == network && ad->type == type; });
    }

    /// Asks for an ad, of that network if it has one, and tells which network took the show; 0 for none.
    int Show(int network, const AdLocationKeyword& keyword = AdLocation::KEYWORD_TOOL_UNLOCK) {
        // Replaces both queues on every call, because a draw uses them up. The other networks stay
        // in the running behind the preferred one.
        AdServices::ad_priorities = {{"video", {network}}, {"interstitial", {network}}};
        // Drops the previous answer, which Outcome would otherwise take for the new one.
        answer.reset();
        if (!AdServices::ShowAd(keyword, [this](bool completed) { answer = completed; })) return 0;
        // Read before any frame runs, as a show that fails quickly could already have ended by
        // then.
        const int taker = AdServices::active_service->service_id;
        RunFrames(2);
        engine::Workers::WaitForAll();  // for an impression record
        // One more frame lets the main thread pick up what the workers have finished.
        RunFrames(1);
        return taker;
    }

    void Tap(std::string_view name) {
        const engine::Object* button = engine::Object::Find(name);
        ASSERT_TRUE(button) << name;
        // Raises the click directly, without going through touch input, so it works wherever the
        // button lies on the screen.
        button->Require<engine::Button>().OnClick.Raise();
        RunFrames(2);
    }

    /// What the game is told, after the next ads have had the time to load.
    std::optional<bool> Outcome() {
        // Six seconds are enough even for an ad that never comes up, which is given up after about
        // five.
        EXPECT_TRUE(RunUntil([this] { return answer.has_value(); }, 6));
        RunSeconds(1);
        return answer;
    }

    std::optional<bool> WatchToTheEnd() {
        EXPECT_TRUE(RunUntil([] { return engine::Object::Find("AdFinished") != nullptr; }));
        Tap("SheetClose");
        return Outcome();
    }

    // Filled before the constructor's body runs, which then adjusts it.
    AppConfigData config = engine::FromJson<AppConfigData>(tools::SampleAppConfig());
    // Empty as long as the game has not been told anything, which is different from having been
    // told false.
    std::optional<bool> answer;
};

}  // namespace ombrelo
