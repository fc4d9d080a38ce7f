/// How the facade chooses an ad and starts its show.
#include <algorithm>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/ConnectorCall.h"
#include "sdk/ads/slots/InGameAdUnit.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

namespace {

constexpr std::string_view PAID_BUILD_POSTFIX = ".full";
// Steps in the fill-rate draw. The draw is at most one less, so the fraction stays below 1.
constexpr int DRAW_RANGE = 65536;

using Candidates = std::vector<AdLocation*>;

int NetworkOf(const AdLocation* location) {
    return location->ad->ad_network_id;
}

bool IsNoFill(const AdLocation* location) {
    return NetworkOf(location) == AdService::SERVICE_NO_FILL;
}

// Missing settings count as off for videos, interstitials and static ads. Other kinds have no
// switch here and are on.
bool IsSwitchedOn(std::string_view type) {
    if (type == AdData::TYPE_VIDEO) return AppConfig::settings && AppConfig::settings->rewarded_ads_enabled;
    if (!AdData::IsInterstitialOrVideo(type) && type != AdData::TYPE_STATIC) return true;
    return AppConfig::settings && AppConfig::settings->interstitial_ads_enabled;
}

Candidates ReadyFor(std::string_view keyword) {
    Candidates ready;
    for (AdLocation* location : AdServices::ad_locations) {
        if (location->keyword.keyword == keyword && location->ad->CanShow()) ready.push_back(location);
    }
    return ready;
}

// Moves one candidate to the front, with a chance in proportion to its fill rate. With rates 30
// and 10 the total is 40: a draw of 16384 gives a threshold of 10 and picks the first, while 50000
// gives about 30.5 and picks the second. If all rates are 0, the first stays in front.
void DrawByFillRate(Candidates& candidates) {
    double total = 0;
    for (const AdLocation* candidate : candidates) total += candidate->fill_rate;
    // `total` is a double and multiplies first, so the division keeps its fraction; dividing the
    // two integers first would give 0.
    const double threshold = total * engine::Random::Int(0, DRAW_RANGE - 1) / DRAW_RANGE;

    double sum = 0;
    for (AdLocation*& candidate : candidates) {
        sum += candidate->fill_rate;
        if (threshold <= sum) return std::swap(candidate, candidates.front());
    }
}

// Takes the first queued network that has a candidate, and uses up that entry alone. With the
// queue 5, 7 and candidates from networks 3 and 7, network 7 moves to the front and 5 stays
// queued.
void PreferQueuedNetwork(Candidates& candidates, std::vector<int>& queue) {
    for (auto id = queue.begin(); id != queue.end(); ++id) {
        const auto preferred = std::ranges::find(candidates, *id, NetworkOf);
        if (preferred == candidates.end()) continue;
        // Erasing invalidates the iterator, so the loop must end here.
        queue.erase(id);
        return std::swap(*preferred, candidates.front());
    }
}

}  // namespace

bool AdServices::CanShowAd(const AdLocationKeyword& location, bool skipNoFill) {
    const std::string& keyword = location.keyword;
    // A callback that is still held means the last show isn't settled, whatever the state says.
    if (s_state != STATE_ENABLED || s_onAdFinished) return false;
    if (AdLocation::IsLocationForced(keyword) && !CanShowForcedAd(keyword)) return false;
    // In the paid build only soft locations may show ads.
    if (AppConfig::bundle_id_postfix == PAID_BUILD_POSTFIX && !AdLocation::IsLocationSoft(keyword)) return false;
    return std::ranges::any_of(ReadyFor(keyword), [skipNoFill](const AdLocation* candidate) {
        return IsSwitchedOn(candidate->ad->type) && !(skipNoFill && IsNoFill(candidate));
    });
}

// The countdowns must be below zero; exactly 0 still blocks. A branch end needs both to have run
// out. A keyword that isn't forced gives false, so `CanShowAd` asks only about forced ones.
bool AdServices::CanShowForcedAd(std::string_view keyword) {
    if (keyword == AdLocation::KEYWORD_BRANCH_END.keyword && forced_location_branch_end_timeout >= 0) return false;
    return AdLocation::IsLocationForced(keyword) && forced_ads_timeout < 0;
}

// Goes down the list until a connector starts a show; one that refuses or throws only passes the
// turn on. In-game ads skip `BeginShow`, so the state stays as it is and the callback is dropped.
bool AdServices::ShowAd(const AdLocationKeyword& location, OnAdFinished onAdFinishedCallback,
                        const AdShowParameters& parameters) {
    if (!CanShowAd(location, false)) return false;
    const bool inGame = parameters.in_game_ad_unit;
    for (AdLocation* candidate : SelectLocations(location.keyword)) {
        AdData& ad = *candidate->ad;
        AdService& service = *ad.ad_service;
        // One unit may serve several locations, so it is told which one it is showing for before
        // the connector is called.
        ad.UpdateAdLocation(*candidate);
        const auto show = [&] { return inGame ? service.ShowInGameAd(ad, parameters) : service.ShowAd(ad); };
        if (!CallConnector(service, "show ad from", show)) continue;

        // Moving the callback inside the loop is sound only because the method returns right
        // after.
        if (!inGame) BeginShow(*candidate, std::move(onAdFinishedCallback));
        return true;
    }
    return false;
}

void AdServices::BeginShow(const AdLocation& location, OnAdFinished callback) {
    start_show_ad = engine::Time::UnixTime();
    active_service = location.ad->ad_service;
    engine::Log::Info("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", active_service->service_id,
                      BoolText(age_over_kids_protection_limit()), BoolText(consent_to_collect_data()));
    if (location.keyword == AdLocation::KEYWORD_BRANCH_END) ResetForcedLocationBranchEndTimeout();
    s_onAdFinished = std::move(callback);
    s_showTime = 0;
    // Last, so that the connector, callback and timer are already in place for whatever reacts to
    // the new state.
    SetState(STATE_SHOWING_AD);
}

// Each step may overrule the one before: priority, lowest number first, then the fill-rate draw,
// then the queued network for the drawn ad's kind. The candidates behind the front are what
// `ShowAd` falls back on. A lone candidate returns early and uses up no queue entry.
std::vector<AdLocation*> AdServices::SelectLocations(std::string_view keyword) {
    Candidates candidates = ReadyFor(keyword);
    if (candidates.size() <= 1) return candidates;

    std::ranges::stable_sort(candidates, {}, &AdLocation::priority);
    DrawByFillRate(candidates);
    if (const auto queue = ad_priorities.find(candidates.front()->ad->type); queue != ad_priorities.end()) {
        PreferQueuedNetwork(candidates, queue->second);
    }
    // Must come last, since the draw or the queue may have put a no-fill location in front. The
    // others keep their order.
    std::ranges::stable_partition(candidates, std::not_fn(IsNoFill));
    return candidates;
}

// Never shortens a wait: with a delay of 30, a countdown at 40 stays at 40, and one at -5 goes to
// 30.
void AdServices::ResetForcedAdTimeout() {
    forced_ads_timeout = std::max<double>(forced_ads_timeout, next_ad_delay);
}

void AdServices::ResetForcedLocationBranchEndTimeout() {
    forced_location_branch_end_timeout = std::max<double>(forced_location_branch_end_timeout, forced_location_delay);
}

}  // namespace ombrelo
