#include "sdk/ads/vexa/VexaAdsEvent.h"

namespace ombrelo {

namespace {

using enum VexaAdFormat;
using enum VexaAdsEvent::eventId;
using enum VexaAdsReport::Happening;

constexpr VexaAdsReport REPORTS[] = {
    {INTERSTITIAL_LOADED, "OnInterstitialLoadedCallback", Interstitial, Loaded},
    {INTERSTITIAL_OPENED, "OnInterstitialOpenedCallback", Interstitial, Opened},
    {INTERSTITIAL_CLICKED, "OnInterstitialClickedCallback", Interstitial, Clicked},
    {INTERSTITIAL_CLOSED, "OnInterstitialClosedCallback", Interstitial, Closed},
    {INTERSTITIAL_NOFILL, "OnInterstitialNoFillCallback", Interstitial, NoFill},
    {INTERSTITIAL_ERROR, "OnInterstitialErrorCallback", Interstitial, Error},
    {INTERSTITIAL_CACHED, "OnInterstitialCachedCallback", Interstitial, Cached},
    {INTERSTITIAL_VIDEO_LOADED, "OnInterstitialVideoLoadedCallback", InterstitialVideo, Loaded},
    {INTERSTITIAL_VIDEO_OPENED, "OnInterstitialVideoOpenedCallback", InterstitialVideo, Opened},
    {INTERSTITIAL_VIDEO_CLOSED, "OnInterstitialVideoClosedCallback", InterstitialVideo, Closed},
    {INTERSTITIAL_VIDEO_COMPLETED, "OnInterstitialVideoCompletedCallback", InterstitialVideo, Completed},
    {INTERSTITIAL_VIDEO_CLICKED, "OnInterstitialVideoClickedCallback", InterstitialVideo, Clicked},
    {INTERSTITIAL_VIDEO_NOFILL, "OnInterstitialVideoNoFillCallback", InterstitialVideo, NoFill},
    {INTERSTITIAL_VIDEO_ERROR, "OnInterstitialVideoErrorCallback", InterstitialVideo, Error},
    {INTERSTITIAL_VIDEO_CACHED, "OnInterstitialVideoCachedCallback", InterstitialVideo, Cached},
    {REWARDED_VIDEO_LOADED, "OnRewardedVideoLoadedCallback", RewardedVideo, Loaded},
    {REWARDED_VIDEO_OPENED, "OnRewardedVideoOpenedCallback", RewardedVideo, Opened},
    {REWARDED_VIDEO_CLOSED, "OnRewardedVideoClosedCallback", RewardedVideo, Closed},
    {REWARDED_VIDEO_COMPLETED, "OnRewardedVideoCompletedCallback", RewardedVideo, Completed},
    {REWARDED_VIDEO_CLICKED, "OnRewardedVideoClickedCallback", RewardedVideo, Clicked},
    {REWARDED_VIDEO_NOFILL, "OnRewardedVideoNoFillCallback", RewardedVideo, NoFill},
    {REWARDED_VIDEO_ERROR, "OnRewardedVideoErrorCallback", RewardedVideo, Error},
    {REWARDED_VIDEO_CACHED, "OnRewardedVideoCachedCallback", RewardedVideo, Cached},
    {PLAYABLE_LOADED, "OnPlayableLoadedCallback", Playable, Loaded},
    {PLAYABLE_OPENED, "OnPlayableOpenedCallback", Playable, Opened},
    {PLAYABLE_CLOSED, "OnPlayableClosedCallback", Playable, Closed},
    {PLAYABLE_COMPLETED, "OnPlayableCompletedCallback", Playable, Completed},
    {PLAYABLE_CLICKED, "OnPlayableClickedCallback", Playable, Clicked},
    {PLAYABLE_NOFILL, "OnPlayableNoFillCallback", Playable, NoFill},
    {PLAYABLE_ERROR, "OnPlayableErrorCallback", Playable, Error},
    {PLAYABLE_CACHED, "OnPlayableCachedCallback", Playable, Cached},
    {PANEL_LOADED, "OnPanelLoadedCallback", Panel, Loaded},
    {PANEL_SHOW, "OnPanelShowCallback", Panel, Show},
    {PANEL_CLICK, "OnPanelClickCallback", Panel, Click},
    {PANEL_NOFILL, "OnPanelNoFillCallback", Panel, NoFill},
    {PANEL_ERROR, "OnPanelErrorCallback", Panel, Error},
    {PODUCTION_APP_ID_REQUEST, "RequestProductionAppId"},
    {CONVERSION_MODEL_UPDATE, "OnConversionModelUpdateCallback"},
    {LOGGED_MESSAGE, "OnLoggedNativeMessageCallback"},
};

}  // namespace

std::span<const VexaAdsReport, VexaAdsEvent::ID_COUNT> VexaAdsReport::All() {
    return REPORTS;
}

}  // namespace ombrelo
