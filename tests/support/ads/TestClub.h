/// A club that has its configuration, and switches every kind of ad off until it is told otherwise.
#pragma once

#include "sdk/core/club/SubscriptionFacade.h"

namespace ombrelo {

// Stands in for the real club where code asks whether ads are allowed. The answers are fixed,
// apart from promo, and the requests do nothing.
struct TestClub : ISubscriptionPackageListener {
    bool IsSubscriptionEnabled() const override { return true; }
    bool SubscriptionSoundsMuted() const override { return false; }
    void SetSubscriptionSoundsMuted(bool) override {}
    bool ConfigIsLoaded() const override { return true; }
    bool InterstitialAdsEnabled() const override { return false; }
    bool RewardedAdsEnabled() const override { return false; }
    bool PromoAdsEnabled() const override { return promo; }
    bool SubscriptionSceneOpened() const override { return false; }
    std::string ConfigFileName() const override { return {}; }
    // The listener is dropped: ConfigIsLoaded is true from the start, so there is no later moment
    // to report.
    void AddConfigLoadedListener(const engine::Tracked*, Action) override {}
    void RemoveConfigLoadedListener(const engine::Tracked*) override {}
    // Neither action is called, so a caller that waits for one gets no answer.
    void TryToOpenParentGateScene(Action, Action) override {}
    void TryToOpenSubscriptionScene(bool, Action, Action, SubscriptionButtonPlacement, const std::string&) override {}

    bool promo = false;
};

}  // namespace ombrelo
