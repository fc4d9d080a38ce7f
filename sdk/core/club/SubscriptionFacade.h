/// The little that the SDK core and the game need to know of the club. Without a club it answers the defaults.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Ref.h"

namespace ombrelo {

/// Where a request for the club screen came from.
enum class SubscriptionButtonPlacement { none, intro };

class ISubscriptionPackageListener {
public:
    using Action = std::function<void()>;

    virtual ~ISubscriptionPackageListener() = default;

    /// For this game on this platform.
    virtual bool IsSubscriptionEnabled() const = 0;
    virtual bool SubscriptionSoundsMuted() const = 0;
    virtual void SetSubscriptionSoundsMuted(bool muted) = 0;
    virtual bool ConfigIsLoaded() const = 0;
    virtual bool InterstitialAdsEnabled() const = 0;
    virtual bool RewardedAdsEnabled() const = 0;
    virtual bool PromoAdsEnabled() const = 0;
    virtual bool SubscriptionSceneOpened() const = 0;

    /// Of the cache of the club's configuration.
    virtual std::string ConfigFileName() const = 0;

    /// The action runs when the club's configuration has loaded, unless `owner` has removed it or is gone.
    virtual void AddConfigLoadedListener(const engine::Tracked* owner, Action action) = 0;
    virtual void RemoveConfigLoadedListener(const engine::Tracked* owner) = 0;

    virtual void TryToOpenParentGateScene(Action on_scene_close, Action on_pop_up_close) = 0;
    virtual void TryToOpenSubscriptionScene(bool check_if_enabled, Action on_scene_close, Action on_pop_up_close,
                                            SubscriptionButtonPlacement placement,
                                            const std::string& sub_placement) = 0;
};

class SubscriptionFacade {
public:
    using Action = ISubscriptionPackageListener::Action;

    /// Filled by the club's start hook.
    static inline std::shared_ptr<ISubscriptionPackageListener> subscriptionListener;

    static void SetListener(std::shared_ptr<ISubscriptionPackageListener> listener) {
        subscriptionListener = std::move(listener);
    }

    static bool IsSubscriptionEnabled() { return Club() && Club()->IsSubscriptionEnabled(); }
    static bool SubscriptionSoundsMuted() { return !Club() || Club()->SubscriptionSoundsMuted(); }
    static bool ConfigIsLoaded() { return Club() && Club()->ConfigIsLoaded(); }
    static bool InterstitialAdsEnabled() { return Club() && Club()->InterstitialAdsEnabled(); }
    static bool RewardedAdsEnabled() { return Club() && Club()->RewardedAdsEnabled(); }
    static bool PromoAdsEnabled() { return Club() && Club()->PromoAdsEnabled(); }
    static bool SubscriptionSceneOpened() { return Club() && Club()->SubscriptionSceneOpened(); }
    static std::string ConfigFileName() { return Club() ? Club()->ConfigFileName() : std::string(); }

    static void SetSubscriptionSoundsMuted(bool muted) {
        if (Club()) Club()->SetSubscriptionSoundsMuted(muted);
    }
    static void AddConfigLoadedListener(const engine::Tracked* owner, Action action) {
        if (Club()) Club()->AddConfigLoadedListener(owner, std::move(action));
    }
    static void RemoveConfigLoadedListener(const engine::Tracked* owner) {
        if (Club()) Club()->RemoveConfigLoadedListener(owner);
    }
    static void TryToOpenParentGateScene(Action on_scene_close, Action on_pop_up_close) {
        if (Club()) Club()->TryToOpenParentGateScene(std::move(on_scene_close), std::move(on_pop_up_close));
    }

private:
    static ISubscriptionPackageListener* Club() { return subscriptionListener.get(); }
};

}  // namespace ombrelo
