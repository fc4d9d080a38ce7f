/// The outside SDK of the Kidoz ad network: just the calls that we make. It holds one ad of each kind at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Event.h"

namespace engine {

enum class KidozEvent {
    interstitialOpen,
    interstitialClose,
    interstitialReady,
    interstitialOnLoadFail,
    interstitialOnNoOffers,
    onRewardedDone,
    onRewardedVideoStarted,
    rewardedOpen,
    rewardedClose,
    rewardedReady,
    rewardedOnLoadFail,
    rewardedOnNoOffers,
};

class Kidoz {
public:
    virtual ~Kidoz() = default;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<Kidoz> instance;

    /// Raised on the main thread.
    Event<KidozEvent> onEvent;

    virtual void init(const std::string& publisherId, const std::string& securityToken) = 0;

    virtual void loadInterstitialAd(bool autoShow) = 0;
    virtual bool getIsInterstitialLoaded() = 0;
    virtual void showInterstitial() = 0;

    virtual void loadRewardedAd(bool autoShow) = 0;
    virtual bool getIsRewardedLoaded() = 0;
    virtual void showRewarded() = 0;
};

}  // namespace engine
