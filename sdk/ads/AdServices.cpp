/*
 * Runs the ad facade frame by frame on static state that its methods share. `Init` leads to
 * loading the configuration, directly or after the privacy settings, and once enabled `Update`
 * keeps the ad units loaded. While a show is on, or a callback still waits for one, `Update`
 * watches that instead, and loading rests. `WatchShow` reports the result and returns the facade
 * to enabled. Connectors are owned by `Keep`, and the other lists only point to them.
 */
#include "sdk/ads/AdServices.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioListener.h"
#include "sdk/ads/ConnectorCall.h"
#include "sdk/ads/slots/InGameAdUnit.h"
#include "sdk/core/club/SubscriptionFacade.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

namespace {

// In seconds. The two delays hold until the configuration is read.
constexpr int DEFAULT_NEXT_AD_DELAY = 90;
constexpr int DEFAULT_FORCED_LOCATION_DELAY = 600;
// Longer than the 5 seconds after which a connector's own `Update` gives up, so that one normally
// acts first.
constexpr float SHOW_WATCHDOG = 60;

// Indexed by `AdData::state`: 0 empty, 1 loading, 2 loaded. A new state needs a mark here.
constexpr std::string_view UNIT_STATE_MARKS[] = {"<color=red>-</color>", "?", "<color=green>+</color>"};

}  // namespace

void AdServices::SetState(int state) {
    // Listeners hear only of real changes, and find `s_state` already updated.
    if (std::exchange(s_state, state) != state) OnStateChange.Raise(state);
}

void AdServices::Init() {
    forced_ads_timeout = 0;
    forced_location_branch_end_timeout = 0;
    next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay = DEFAULT_FORCED_LOCATION_DELAY;
    // A wait for the privacy settings survives this call; `Update` ends it once they are settled.
    if (s_state != STATE_WAITING_FOR_PRIVACY_SETTINGS) SetState(STATE_LOADING_CONFIG);
}

void AdServices::Update() {
    const float deltaTime = TimeUtils::capped_unscaled_delta_time();
    forced_ads_timeout -= deltaTime;
    forced_location_branch_end_timeout -= deltaTime;

    // Written every frame, so a volume set elsewhere lasts only until the next update.
    engine::AudioListener::volume = active_service && active_service->IsShowing() ? 0 : 1;

    if (s_state != STATE_DISABLED && s_state != STATE_LOADING_CONFIG) {
        // Runs before `WatchShow`, so a show that times out here is finished in the same frame.
        for (AdService* service : ad_services) engine::Guarded([service] { service->Update(); });
    }

    // Whoever waits for a show hears of it even if the state was changed under it.
    if (s_state == STATE_SHOWING_AD || s_onAdFinished) return WatchShow(deltaTime);
    if (s_state == STATE_ENABLED) return LoadAds(deltaTime);

    const bool privacySettled =
        PrivacySettings::is_privacy_settings_collected && !PrivacySettings::is_privacy_init_locked;
    const bool wantsConfig =
        s_state == STATE_LOADING_CONFIG || (s_state == STATE_WAITING_FOR_PRIVACY_SETTINGS && privacySettled);
    // Until the configuration is loaded, nothing happens and the next frame asks again.
    if (wantsConfig && AppConfig::State() == AppConfig::STATE_LOADED) ReadAppConfig();
}

void AdServices::LoadAds(float deltaTime) {
    for (AdData* ad : unique_ads) {
        if (ad->state == AdData::STATE_LOADED) continue;
        // An empty unit at 0 is asked for at once. If the connector calls `SetStartedLoading`, it
        // has 10 seconds; if the unit stays empty, the next frame asks again.
        ad->preload_timeout -= deltaTime;
        if (ad->preload_timeout > 0) continue;

        if (ad->state == AdData::STATE_LOADING) {
            // The load took too long and counts as a failure. The retry waits for a later frame, 3
            // seconds on for a new unit.
            ad->SetEmpty();
        } else if (ad->CanLoadAd()) {
            // Units in `unique_ads` must have their connector set.
            AdService& service = *ad->ad_service;
            CallConnector(service, "load ad from", [&] { return service.LoadAd(*ad, s_loadPreferences); });
        }
    }
}

void AdServices::WatchShow(float deltaTime) {
    s_showTime += deltaTime;
    const bool stillUp = active_service && active_service->IsShowing();
    if (stillUp && s_state == STATE_SHOWING_AD && s_showTime < SHOW_WATCHDOG) return;

    // A show cut off by the watchdog is still up and so counts as not watched.
    ad_completed = active_service && !stillUp && active_service->ad_completed;
    ResetForcedAdTimeout();
    // Emptied before the call, so the callback can store one for a new show. A stored null
    // callback still marks a show as pending.
    const OnAdFinished callback = std::exchange(s_onAdFinished, std::nullopt).value_or(nullptr);
    if (callback) engine::Guarded([&] { callback(ad_completed); });

    // The callback can have started another show only if somebody had enabled the facade during this one.
    if (s_onAdFinished) return;
    active_service = nullptr;
    // A state set by others during the show, such as disabled, is left as it is.
    if (s_state == STATE_SHOWING_AD) SetState(STATE_ENABLED);
}

void AdServices::OnApllicationPause(bool paused) {
    for (AdService* service : ad_services) service->OnApplicationPause(paused);
}

bool AdServices::RewardedAdsEnabled() {
    // Missing settings do not switch rewarded ads off.
    const bool offByConfig = AppConfig::settings && !AppConfig::settings->rewarded_ads_enabled;
    const bool offByClub = SubscriptionFacade::IsSubscriptionEnabled() && !SubscriptionFacade::RewardedAdsEnabled();
    return s_state != STATE_DISABLED && !offByConfig && !offByClub;
}

void AdServices::HidePanelAd(bool show_animation) {
    for (AdService* service : ad_services) service->HidePanelAd(show_animation);
}

void AdServices::HideBannerAd() {
    for (AdService* service : ad_services) service->HideBannerAd();
}

AdService& AdServices::Keep(std::unique_ptr<AdService> service) {
    // Lives until the program ends, so pointers to connectors stay valid. Growing the vector moves
    // the owners, not the connectors.
    static std::vector<std::unique_ptr<AdService>> kept;
    service->LogSDKVersions();
    return *kept.emplace_back(std::move(service));
}

void AdServices::RegisterAdService(std::unique_ptr<AdService> service) {
    unintialized_ad_services.push_back(&Keep(std::move(service)));
}

void AdServices::AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> blocker) {
    if (blocker) s_initBlockers.push_back(std::move(blocker));
}

void AdServices::AddInGameAdUnit(InGameAdUnit& slot) {
    // A slot added twice is announced once.
    if (std::ranges::count(s_inGameAdUnits, &slot, &engine::Ref<InGameAdUnit>::Get) > 0) return;
    s_inGameAdUnits.emplace_back(slot);
    OnAddInGameAdUnit.Raise(slot);
}

void AdServices::RemoveInGameAdUnit(InGameAdUnit& slot) {
    if (std::erase(s_inGameAdUnits, &slot) > 0) OnRemoveInGameAdUnit.Raise(slot);
}

std::string AdServices::GetAdsLogForLocation(std::string_view keyword) {
    std::string log;
    for (const AdLocation* location : ad_locations) {
        // Each location listed in `ad_locations` must have an ad. A unit shared by two locations
        // of this keyword gives two lines.
        const AdData& ad = *location->ad;
        if (location->keyword.keyword != keyword || !ad.ad_service) continue;
        log +=
            fmt::format("{}: {} {} (<b>{}</b>)\n", keyword, ad.ad_service->title, ad.type, UNIT_STATE_MARKS[ad.state]);
    }
    return log;
}

std::string AdServices::GetAdsLog() {
    return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES.keyword) +
           GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER.keyword);
}

}  // namespace ombrelo
