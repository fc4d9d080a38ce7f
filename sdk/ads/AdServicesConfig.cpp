/// How the facade reads the app configuration into connectors, locations and units.
#include <algorithm>
#include <climits>
#include <span>

#include "platform/base/Strings.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/ConnectorCall.h"
#include "sdk/ads/nofill/NoFillWrapper.h"
#include "sdk/ads/test/TestAdsWrapper.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using engine::Log;

namespace {

// Returns the first connector in the list with this id, or null if there is none; callers take
// null to mean that the network has no connector.
AdService* FindService(const std::vector<AdService*>& services, int id) {
    const auto found = std::ranges::find(services, id, &AdService::service_id);
    return found == services.end() ? nullptr : *found;
}

// The unit isn't set here, since one unit may serve several locations; `AddLocation` links the
// two.
AdLocation LocationOf(const AppConfigLocation& place, const AppConfigAd& entry) {
    return {.keyword = {place.keyword},
            .location_id = place.location_id,
            .campaign_id = entry.campaign_id,
            .ad_id = entry.ad_id,
            .fill_rate = double(entry.fill_rate),
            .priority = entry.priority};
}

// Links both ways: the unit gets its connector, and the connector's list gains the unit.
void Bind(AdData& ad, AdService& service) {
    ad.SetAdService(service);
    // Listed twice after a second reading, a unit would count each failure twice.
    if (std::ranges::count(service.ads, &ad) == 0) service.ads.push_back(&ad);
}

}  // namespace

// While a blocker holds, this returns with the state and the flag unchanged, so a later call can
// start afresh. The state must have left `STATE_DISABLED` before the reading, or it ends disabled
// whatever is configured.
void AdServices::ReadAppConfig() {
    if (std::ranges::any_of(s_initBlockers, &IAdServiceInitBlocker::ShouldBlock)) return;
    // Set before the settings are checked, so it is true even when the ads turn out to be switched
    // off.
    ad_services_initialized = true;
    Log::Info("Initializing AdServices with age over {}, age {}, data {}", BoolText(age_over_kids_protection_limit()),
              user_age(), BoolText(consent_to_collect_data()));
    if (!AppConfig::settings || !AppConfig::settings->ads_enabled) return SetState(STATE_DISABLED);
    const AppConfigSettings& settings = *AppConfig::settings;

    for (const AppConfigAdPriorities& entry : settings.ad_priorities) ad_priorities[entry.type] = entry.ad_networks;
    // Networks come first because `BindUnits` looks for connectors in `ad_services`, which
    // `SetUpNetwork` fills. Binding comes last, as it drops the units that found none.
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) SetUpNetwork(network);
    AddConfiguredLocations();
    BindUnits();

    // Only the first wait uses `first_ad_delay`; `ResetForcedAdTimeout` works from
    // `next_ad_delay`.
    forced_ads_timeout = settings.first_ad_delay;
    next_ad_delay = settings.next_ad_delay;
    forced_location_delay = settings.forced_video_ad_interval;
    forced_location_branch_end_timeout = settings.forced_video_ad_interval;

    // Tested before the no-fill ads are added, since their connector and units would keep both
    // lists from being empty.
    if (ad_services.empty() || unique_ads.empty() || s_state == STATE_DISABLED) return SetState(STATE_DISABLED);
    AddNoFillAds();
    Log::Info("AdServices.ReadAppConfig 3");
    SetState(STATE_ENABLED);
}

// On a second reading, a connector already in use gets fresh data and a fresh rate but no second
// `Init`. That is why `ad_services` is searched before the list of offered connectors.
void AdServices::SetUpNetwork(const AppConfigAdNetwork& network) {
    if (!network.settings.enabled) return;
    if (age_over_kids_protection_limit() && !network.settings.allow_no_comp) return;
    AdService* const inUse = FindService(ad_services, network.ad_network_id);
    AdService* const service = inUse ? inUse : FindService(unintialized_ad_services, network.ad_network_id);
    if (!service) return;

    service->SetData(network);
    const std::string country = AppConfig::info ? AppConfig::info->country : "";
    service->SetAdImpressionRate(GetAdImpressionRate(country, network.ad_network_id));
    if (inUse) return;
    // The connector joins `ad_services` only after `Init` returns. If `Init` throws, the failure
    // is logged, the connector stays out of the list, and `BindUnits` drops its units.
    CallConnector(*service, "add", [service] {
        service->Init();
        ad_services.push_back(service);
        return true;
    });
}

// Entries with the same network, key and type share one unit, so an ad listed under two keywords
// gives two locations and one unit. `key_no_comp` isn't compared: the first entry's value is the
// one kept.
void AdServices::AddConfiguredLocations() {
    for (const AppConfigLocation& place : AppConfig::ads) {
        for (const AppConfigAd& entry : place.ad) {
            if (!entry.enabled) continue;
            const auto shared = std::ranges::find_if(unique_ads, [&entry](const AdData* ad) {
                return ad->ad_network_id == entry.ad_network_id && ad->key == entry.key && ad->type == entry.type;
            });
            AdData* ad = shared != unique_ads.end()
                             ? *shared
                             : &AddUnit({entry.ad_network_id, entry.key, entry.key_no_comp, entry.type});
            AddLocation(LocationOf(place, entry), *ad);
        }
    }
}

// A deque that grows at its end leaves its elements where they are, so the pointers in
// `unique_ads` stay valid. A vector would move the units as it grew.
AdData& AdServices::AddUnit(AdData unit) {
    return *unique_ads.emplace_back(&s_allUnits.emplace_back(std::move(unit)));
}

// The unit is linked before the move, so that the stored copy carries the link. `UpdateAdLocation`
// then gets that stored copy, not the parameter, which is gone on return.
void AdServices::AddLocation(AdLocation location, AdData& ad) {
    location.ad = &ad;
    ad.UpdateAdLocation(*ad_locations.emplace_back(&s_allLocations.emplace_back(std::move(location))));
}

void AdServices::BindUnits() {
    for (AdData* ad : unique_ads) {
        // Cleared first, so that a link from an earlier reading can't keep a unit whose connector
        // is no longer found.
        ad->ad_service = nullptr;
        if (AdService* service = FindService(ad_services, ad->ad_network_id)) Bind(*ad, *service);
    }
    // Only pointers are erased; the objects stay in their deques. The next line can therefore
    // still read the unit of a location whose unit has just been dropped here.
    std::erase_if(unique_ads, [](const AdData* ad) { return !ad->ad_service; });
    std::erase_if(ad_locations, [](const AdLocation* location) { return !location->ad->ad_service; });
}

// Gives each place whose first entry is an interstitial or a video a no-fill unit of its own,
// marked loaded at once. It runs after `BindUnits`, so it has to bind these units itself.
void AdServices::AddNoFillAds() {
    AdService* service = FindService(ad_services, AdService::SERVICE_NO_FILL);
    if (!service) service = &StartOwnService(std::make_unique<NoFillWrapper>());
    service->ads.clear();

    for (const AppConfigLocation& place : AppConfig::ads) {
        if (place.ad.empty() || !AdData::IsInterstitialOrVideo(place.ad.front().type)) continue;
        AdData& ad = AddUnit({.ad_network_id = service->service_id, .type = place.ad.front().type});
        ad.SetLoaded();
        Bind(ad, *service);
        AdLocation location = LocationOf(place, place.ad.front());
        // Locations sort by ascending priority, so no other value can come after this one.
        location.priority = INT_MAX;
        AddLocation(std::move(location), ad);
    }
}

// Works on the configured places a second time. Clearing `unique_ads` first leaves no old unit to
// share, so the new locations get new units.
void AdServices::SetupTestAds() {
    AdService& service = StartOwnService(std::make_unique<TestAdsWrapper>());
    const std::size_t oldLocations = ad_locations.size();
    unique_ads.clear();
    AddConfiguredLocations();

    // One unit of each kind serves all the new locations of that kind.
    unique_ads.clear();
    // Skips the locations that were there before: with 4 old and 3 new, the loop starts at index
    // 4. If the new kinds are video, video and static, the first and third keep their units and
    // the second is moved to the first's.
    for (AdLocation* location : std::span(ad_locations).subspan(oldLocations)) {
        const auto ofKind = std::ranges::find(unique_ads, location->ad->type, &AdData::type);
        location->ad = ofKind != unique_ads.end() ? *ofKind : unique_ads.emplace_back(location->ad);
        Bind(*location->ad, service);
    }
}

// Puts a connector to use without any network settings: no `SetData`, no impression rate and no
// check of the configuration.
AdService& AdServices::StartOwnService(std::unique_ptr<AdService> service) {
    AdService& kept = Keep(std::move(service));
    kept.Init();
    return *ad_services.emplace_back(&kept);
}

// A rate that names the country wins at once; the first rate whose whole field is "all" is only a
// fallback. Case doesn't matter: with "all" listed before "US;CA", the country "ca" still gets the
// second. Rates without a country are skipped. The result points into `AppConfig::settings`, so it
// is valid only as long as those settings are.
const AppConfigAdImpressionRate* AdServices::GetAdImpressionRate(std::string_view country, int ad_service_id) {
    if (!AppConfig::settings) return nullptr;
    const AppConfigAdImpressionRate* forAll = nullptr;
    for (const auto& network : AppConfig::settings->ad_rates_by_ad_network) {
        if (network.ad_service_id != ad_service_id) continue;
        for (const AppConfigAdImpressionRate& rate : network.rates_by_country) {
            const std::string countries = engine::ToLower(rate.country);
            if (countries.empty()) continue;
            if (std::ranges::count(engine::Split(countries, ';'), engine::ToLower(country)) > 0) return &rate;
            if (!forAll && countries == "all") forAll = &rate;
        }
    }
    return forAll;
}

}  // namespace ombrelo
