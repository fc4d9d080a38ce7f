/*
 * Keeps the load state of one ad unit and works out when it may be tried again.
 * `SetStartedLoading` opens a load, and `SetLoaded` or `SetEmpty` closes it and notes how long it
 * took. `AdServices::LoadAds` counts `preload_timeout` down, so that field is first the load's
 * time limit and then the wait before a retry.
 */
#include "sdk/ads/AdData.h"

#include <algorithm>
#include <climits>

#include "platform/base/Time.h"
#include "sdk/ads/AdService.h"

namespace ombrelo {

namespace {

constexpr double LOAD_TIMEOUT = 10;  // seconds
constexpr int MAX_DOUBLINGS = 29;    // of the wait; one more would not fit an int

// Kinds that are not listed keep their `max_attempts`, which is unlimited by default.
constexpr std::pair<std::string_view, int AdService::*> ATTEMPT_LIMITS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdService::max_interstitial_attempts},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdService::max_interstitial_video_attempts},
    {AdData::TYPE_VIDEO, &AdService::max_rewarded_video_attempts},
    {AdData::TYPE_PANEL, &AdService::max_panel_attempts},
    {AdData::TYPE_BANNER, &AdService::max_banner_attempts},
    {AdData::TYPE_IN_GAME, &AdService::max_in_game_attempts},
};

}  // namespace

bool AdData::IsInterstitialOrVideo(std::string_view type) {
    return type == TYPE_INTERSTITIAL || type == TYPE_INTERSTITIAL_VIDEO || type == TYPE_VIDEO;
}

int AdData::GetTimeoutLenght(int iteration) {
    // One failure gives 3 << 0 = 3, three give 3 << 2 = 12, and from 30 on it stays at 3 << 29 =
    // 1610612736.
    return iteration <= 0 ? 0 : DEFAULT_TIMEOUT_LENGHT << std::min(iteration - 1, MAX_DOUBLINGS);
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    preload_timeout = LOAD_TIMEOUT;
    load_start = engine::Time::Realtime();
}

void AdData::SetLoaded() {
    state = STATE_LOADED;
    attempt = -1;
    NoteLoadTime();
}

void AdData::SetEmpty() {
    state = STATE_EMPTY;
    // After a success -1 becomes 0, so there is no wait; a new unit goes from 0 to 1 and waits 3
    // seconds.
    preload_timeout = GetTimeoutLenght(++attempt);
    NoteLoadTime();
}

void AdData::SetAdService(AdService& service) {
    ad_service = &service;
    // Copies the limit, so `type` and the connector's limits must be set by now.
    SetMaxAttempts();
}

void AdData::SetMaxAttempts() {
    for (const auto& [kind, limit] : ATTEMPT_LIMITS) {
        if (kind == type) max_attempts = ad_service->*limit;
    }
}

bool AdData::CanShow() const {
    return (state == STATE_LOADED || is_ad_cached) && ad_service && ad_service->CanShowAd(*this);
}

void AdData::NoteLoadTime() {
    load_time = int(std::min<double>((engine::Time::Realtime() - load_start) * 1000, INT_MAX));
}

}  // namespace ombrelo
