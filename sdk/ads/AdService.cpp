/*
 * Does the bookkeeping that connectors share: it passes load results to their ad units, follows
 * one show from start to end, and reports ad events. `SetData` supplies the title and the limits,
 * and until there is a title `TrackEvent` reports nothing. A show begins in `ShowAd`, is timed by
 * `Update` while `state` says showing, and ends in `AdCompleted`, whose result
 * `AdServices::WatchShow` picks up. Tracking raises the session counters in `AdServices` before it
 * builds the request that contains them.
 */
#include "sdk/ads/AdService.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Time.h"
#include "platform/net/Url.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/slots/InGameAdUnit.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/AnalyticsHelper.h"
#include "sdk/core/reporting/StatsTracker.h"
#include "sdk/core/reporting/VexaPulseListener.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

namespace {

// In-game ads have no entry, so `ImpressionAtRate` gives nothing for them.
constexpr std::pair<std::string_view, double AppConfigAdImpressionRate::*> RATES[] = {
    {AdData::TYPE_INTERSTITIAL, &AppConfigAdImpressionRate::interstitial},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AppConfigAdImpressionRate::interstitial_video},
    {AdData::TYPE_STATIC, &AppConfigAdImpressionRate::static_},
    {AdData::TYPE_VIDEO, &AppConfigAdImpressionRate::video},
    {AdData::TYPE_BANNER, &AppConfigAdImpressionRate::banner},
    {AdData::TYPE_MORE_APPS, &AppConfigAdImpressionRate::more_apps},
    {AdData::TYPE_PANEL, &AppConfigAdImpressionRate::panel},
    {AdData::TYPE_PLAYABLE, &AppConfigAdImpressionRate::playable},
};

// Banners, panels, static ads and more-apps ads are not counted.
constexpr std::pair<std::string_view, int*> SHOW_COUNTERS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdServices::interstitials_shown},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdServices::interstitial_videos_shown},
    {AdData::TYPE_VIDEO, &AdServices::rewarded_videos_shown},
    {AdData::TYPE_PLAYABLE, &AdServices::playables_shown},
    {AdData::TYPE_IN_GAME, &AdServices::in_game_ads_shown},
};

// Without a key, every unit of the kind matches.
bool Matches(const AdData& ad, AdService::Key key, std::string_view type) {
    return ad.type == type && (!key || ad.key == *key);
}

}  // namespace

AdService::AdService(int id) : service_id(id) {
    // The handlers are virtual, so these pointers reach a connector's overrides.
    AdServices::OnAddInGameAdUnit.Subscribe(this, &AdService::OnAddInGameAdUnit);
    AdServices::OnRemoveInGameAdUnit.Subscribe(this, &AdService::OnRemoveInGameAdUnit);
}

// Units copy their limit in `AdData::SetMaxAttempts`, so those already attached keep the old one
// until that runs again.
void AdService::SetData(const AppConfigAdNetwork& data) {
    const AppConfigAdNetworkSettings& settings = data.settings;
    title = data.title;
    max_interstitial_attempts = settings.max_interstitial_attempts;
    max_interstitial_video_attempts = settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = settings.max_rewarded_video_attempts;
    max_panel_attempts = settings.max_panel_attempts;
    max_banner_attempts = settings.max_banner_attempts;
    max_in_game_attempts = settings.max_in_game_attempts;
    test_mode = settings.test_mode > 0;
}

// Leaves `state` alone: until the connector sets it to showing, `Update` does not count down.
// Clearing `ad_completed` keeps the result of the previous show from being taken for this one's.
bool AdService::ShowAd(AdData& ad) {
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_show_start = engine::Time::UnixTime();
    ad_showing = &ad;
    location_showing = ad.ad_location;
    ad_completed = false;
    return true;
}

bool AdService::ShowInGameAd(AdData& ad, const AdShowParameters&) {
    // A virtual call, so a connector that overrides `ShowAd` gets its own version here.
    ShowAd(ad);
    return true;
}

void AdService::Update() {
    if (!IsShowing()) return;
    ad_failed_timeout -= TimeUtils::capped_unscaled_delta_time();
    // Puts `state` back to enabled, which also stops this countdown.
    if (ad_failed_timeout <= 0) AdCompleted(true);
}

void AdService::Mark(Key key, std::string_view type, void (AdData::*change)()) {
    for (AdData* ad : ads) {
        if (Matches(*ad, key, type)) (ad->*change)();
    }
}

int AdService::GetAdState(Key key, std::string_view type) const {
    const auto found = std::ranges::find_if(ads, [&](const AdData* ad) { return Matches(*ad, key, type); });
    // -1 cannot be confused with a state, as `STATE_EMPTY` is 0.
    return found == ads.end() ? -1 : (*found)->state;
}

void AdService::AdCompleted(bool completed) {
    const double seconds = engine::Time::UnixTime() - ad_show_start;
    state = STATE_ENABLED;
    // With a reward time of 15, a show of 20 seconds counts even if `completed` is false, while
    // one of exactly 15 does not. Before the settings exist, only `completed` decides.
    ad_completed = completed || (AppConfig::settings && seconds > AppConfig::settings->ad_reward_time);
    // Comes last, so that listeners find the show ended and its result set.
    if (ad_showing) OnAdCompleted.Raise(title, ad_showing->type, ad_completed);
}

void AdService::SetAdImpressionRate(const AppConfigAdImpressionRate* rate) {
    // Keeps a copy, so the caller's record need not live on; null removes the rates.
    ad_impression_rate = rate ? std::optional(*rate) : std::nullopt;
}

// A configured rate of 0 is still a rate and yields an impression worth 0; only missing rates or
// an unlisted kind yield nothing.
std::optional<double> AdService::TryGetImpressionRate(std::string_view type) const {
    for (const auto& [kind, rate] : RATES) {
        if (ad_impression_rate && kind == type) return *ad_impression_rate.*rate;
    }
    return std::nullopt;
}

std::optional<ImpressionData> AdService::ImpressionAtRate(std::string_view type, std::string_view ad_platform) const {
    const std::optional<double> rate = TryGetImpressionRate(type);
    if (!rate) return std::nullopt;
    return ImpressionData{
        .ad_platform = std::string(ad_platform), .ad_format = std::string(type), .currency = "USD", .value = *rate};
}

void AdService::UpdateSessionAdStats(std::string_view event, std::string_view type) {
    if (event != EVENT_SHOW) return;
    for (const auto& [kind, counter] : SHOW_COUNTERS) {
        if (kind == type) ++*counter;
    }
    // A rewarded video raises its own counter and the total; a playable raises only its own.
    if (AdData::IsInterstitialOrVideo(type)) ++AdServices::total_shown;
}

void AdService::TrackEvent(std::string_view event, const AdLocation* location, std::string_view type,
                           const std::optional<ImpressionData>& impression, bool track_to_third_parties) const {
    // An event dropped here is not counted either.
    if (event.empty() || type.empty() || title.empty() || !AppConfig::settings) return;
    if (event == EVENT_REQUEST && !AppConfig::settings->ad_requests_tracker_enabled) return;

    // Must precede the request below, so that `ad_count` includes this show: the session's first
    // interstitial sends 1.
    UpdateSessionAdStats(event, type);
    AnalyticsHelper::IncreaseAdImpressionCounter();
    if (track_to_third_parties) {
        const auto keyword = location ? std::optional(location->keyword.keyword) : std::nullopt;
        AnalyticsHelper::TrackAdImpressions(title, std::string(event), keyword, std::string(type), impression,
                                            AnalyticsHelper::ALL_TRACKERS);
    }

    // Without a usable link only the request is skipped; the counters and the analytics trackers
    // have had the event by now.
    if (!engine::Url::Parse(AppConfig::settings->ad_tracker_link)) return;
    // The configured link must not have a query of its own, since this starts one.
    std::string url = AppConfig::settings->ad_tracker_link + "?action=" + engine::EscapeUrl(event);
    const auto append = [&url](std::string_view name, const auto& value) {
        // Values are escaped after formatting, so an ampersand in a title cannot begin a new
        // parameter. Names go in as they are.
        url += fmt::format("&{}={}", name, engine::EscapeUrl(fmt::format("{}", value)));
    };
    append("ad_network", title);
    append("ad_network_id", service_id);
    append("ad_type", type);
    // Kinds outside the shared total, such as a panel, send 0.
    if (event == EVENT_SHOW) append("ad_count", AdData::IsInterstitialOrVideo(type) ? AdServices::total_shown : 0);
    if (event == EVENT_SHOW || event == EVENT_CLICK || event == EVENT_FINISHED) {
        AnalyticsHelper::AppendAdSourceParameterToURL(url, impression);
    }
    if (location) {
        append("ad_id", location->ad_id);
        append("ad_key", location->ad ? location->ad->key : "");
        append("ad_location", location->keyword.keyword);
        append("ad_campaign_id", location->campaign_id);
    }
    StatsTracker::CallUrl(url);
}

// Reads what the unit holds now, so call it after the unit was marked loaded or empty. A success
// then reports attempt -1, and the first failure of a new unit reports 1.
void AdService::TrackAdLoaded(const AdData* ad, const std::string& failureReason) const {
    if (!ad) return;
    VexaPulseListener::TrackAdLoaded(ad->load_time, ad->state == AdData::STATE_LOADED, failureReason, ad->attempt,
                                     title, ad->type);
}

}  // namespace ombrelo
