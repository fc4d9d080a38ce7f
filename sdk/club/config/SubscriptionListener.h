/// The club, as the SDK core sees it through `SubscriptionFacade`.
#pragma once

#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/navigation/SubscriptionLoadingController.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/util/SubscriptionUtils.h"
#include "sdk/core/club/SubscriptionFacade.h"

namespace ombrelo {

// Passes the core's calls on to the club's static state and controllers. It holds no state of its
// own, so an answer can change whenever a new configuration is applied.
class SubscriptionListener : public ISubscriptionPackageListener {
public:
    // Until this has run, the facade does not have this listener. A second call puts a new object
    // in place of the first.
    static void Init() { SubscriptionFacade::subscriptionListener = std::make_shared<SubscriptionListener>(); }

    // False until a configuration with an enabled entry for this game has been applied.
    bool IsSubscriptionEnabled() const override { return SubscriptionDataConfig::subscriptionEnabledOnPlatform; }
    bool SubscriptionSoundsMuted() const override { return SubscriptionUtils::SubscriptionSoundsMuted(); }
    void SetSubscriptionSoundsMuted(bool muted) override { SubscriptionUtils::SetSubscriptionSoundsMuted(muted); }
    bool ConfigIsLoaded() const override { return SubscriptionDataConfig::isLoaded; }
    bool InterstitialAdsEnabled() const override { return SubscriptionDataConfig::interstitial_ads_enabled; }
    bool RewardedAdsEnabled() const override { return SubscriptionDataConfig::rewarded_ads_enabled; }
    // Starts as true, unlike the two above, which start as false.
    bool PromoAdsEnabled() const override { return SubscriptionDataConfig::showPromoPanel; }
    bool SubscriptionSceneOpened() const override { return SubscriptionManager::SubscriptionSceneOpened(); }
    // The bare name, without the data folder that the configuration adds when it reads or writes
    // the file.
    std::string ConfigFileName() const override { return SubscriptionDataConfig::CONFIG_FILE_NAME; }

    // The action can run more than once, for instance after the cached text and again after the
    // download. Ask `ConfigIsLoaded` to learn of a text applied before this call.
    void AddConfigLoadedListener(const engine::Tracked* owner, Action action) override {
        SubscriptionDataConfig::onLoad.Subscribe(owner, std::move(action));
    }

    // `owner` has to be the pointer that was given when subscribing.
    void RemoveConfigLoadedListener(const engine::Tracked* owner) override {
        SubscriptionDataConfig::onLoad.Unsubscribe(owner);
    }

    void TryToOpenParentGateScene(Action on_scene_close, Action on_pop_up_close) override {
        SubscriptionLoadingController::GetController().TryToOpenParentGateScene(on_scene_close, on_pop_up_close);
    }

    void TryToOpenSubscriptionScene(bool check_if_enabled, Action on_scene_close, Action on_pop_up_close,
                                    SubscriptionButtonPlacement placement, const std::string& sub_placement) override {
        SubscriptionLoadingController::GetController().TryToOpenSubscriptionScene(
            check_if_enabled, on_scene_close, on_pop_up_close, placement, sub_placement);
    }
};

}  // namespace ombrelo
