/*
 * Translates the sample ad's events into those of Kidoz. The listener made by `ReporterOf` serves
 * both loading and showing, and raises the matching rows of `REPORTS` in table order. `init` only
 * stores what it is given and raises nothing.
 */
#include "platform/outside/kidoz/KidozStandIn.h"

namespace engine {

namespace {

using enum KidozEvent;
using enum SampleAdEvent;

// Only `interstitial` can be empty, for a cause that has no event of that kind.
struct Report {
    SampleAdEvent cause;
    std::optional<KidozEvent> interstitial;
    KidozEvent rewarded;
};

/// It has no event for a show that fails: such an ad closes without having opened.
constexpr Report REPORTS[] = {
    {Loaded, interstitialReady, rewardedReady},
    {NoFill, interstitialOnNoOffers, rewardedOnNoOffers},
    {LoadFailed, interstitialOnLoadFail, rewardedOnLoadFail},
    {ShowFailed, interstitialClose, rewardedClose},
    {Opened, interstitialOpen, rewardedOpen},
    {Opened, std::nullopt, onRewardedVideoStarted},
    {Completed, std::nullopt, onRewardedDone},
    {Closed, interstitialClose, rewardedClose},
};

}  // namespace

std::shared_ptr<Kidoz> Kidoz::instance = std::make_shared<KidozStandIn>();

void KidozStandIn::init(const std::string& id, const std::string& token) {
    publisherId = id;
    securityToken = token;
}

SampleAd::Listener KidozStandIn::ReporterOf(SampleAdKind kind) {
    return [this, kind](SampleAdEvent cause) {
        for (const Report& report : REPORTS) {
            // A rewarded event becomes an optional that is always filled. `Opened` thus raises
            // `interstitialOpen` alone for a still ad, but `rewardedOpen` and then
            // `onRewardedVideoStarted` for a video.
            const std::optional event = kind == SampleAdKind::Still ? report.interstitial : report.rewarded;
            if (report.cause == cause && event) onEvent.Raise(*event);
        }
    };
}

}  // namespace engine
