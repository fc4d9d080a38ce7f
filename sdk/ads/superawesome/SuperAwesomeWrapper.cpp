/*
 * Drives the interstitial and video players of AwesomeAds, and turns their events into unit
 * states, load reports and tracking. SetData has to choose the key before Init, which starts the
 * SDK and gives both players a callback. Load asks for one placement of a unit, Show plays one
 * that is ready, and the rest happens in OnEvent. Events bring a type and a placement id but no
 * unit, so `completed` and the location of the show must last from one event to the next.
 */
#include "sdk/ads/superawesome/SuperAwesomeWrapper.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "sdk/ads/AdLocation.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/AnalyticsHelper.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;

/// By `SAEvent`.
constexpr const char* EVENT_TEXTS[] = {"loaded",         "empty",   "failed to load", "already loaded", "shown",
                                       "failed to show", "clicked", "ended",          "closed"};

/// Null for a kind that the network does not serve.
SAPlayer* PlayerOf(std::string_view type) {
    if (type == INTERSTITIAL) return &AwesomeAds::instance->SAInterstitialAd();
    return type == VIDEO ? &AwesomeAds::instance->SAVideoAd() : nullptr;
}

const char* TitleOf(std::string_view type) {
    return type == VIDEO ? "Video" : "Interstitial";
}

}  // namespace

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    m_appKey = KeyForAge(data.settings.key1, data.settings.key1_no_comp);
}

void SuperAwesomeWrapper::Init() {
    InitDebugService();
    Note("Init");
    // The state is left as it was, and LoadAd turns down units for as long as that is
    // STATE_DISABLED.
    if (m_appKey.empty()) return;

    AwesomeAds::instance->init(true);
    for (const std::string_view type : {INTERSTITIAL, VIDEO}) {
        SAPlayer& player = *PlayerOf(type);
        player.setConfigurationProduction();
        player.disableTestMode();
        player.setOrientationLandscape();
        if (type == VIDEO) {
            // Missing settings count as not skippable, so the video then gets no close button.
            const bool skippable = AppConfig::settings && AppConfig::settings->super_awesome_skipable_ads;
            skippable ? player.enableCloseButtonWithWarning() : player.disableCloseButton();
        }
        // The callback holds a bare `this`, so the connector must outlive the players' use of it.
        player.setCallback([this, type](int placementId, SAEvent event) { OnEvent(type, placementId, event); });
    }
    state = STATE_ENABLED;
}

std::vector<int> SuperAwesomeWrapper::PlacementsOf(const AdData& ad) {
    std::vector<int> ids;
    // The player's age decides which of the two lists is read. A list of "101;x;102" gives 101, 0
    // and 102, so each entry keeps its place.
    for (const std::string& entry : Split(KeyForAge(ad.key, ad.key_no_comp), ';')) {
        ids.push_back(ParseNumber<int>(entry).value_or(0));
    }
    return ids;
}

bool SuperAwesomeWrapper::Load(AdData& ad, const std::optional<AdPreferences>&) {
    SAPlayer* const player = PlayerOf(ad.type);
    if (!player) return false;
    // One call loads just one of the placements, picked at random, which is why Show has to ask
    // all of them which is ready.
    const int id = Random::Pick(PlacementsOf(ad));
    Note(fmt::format("Load {} ad with key: {}", TitleOf(ad.type), id));
    player->load(id);
    // Marked only after the call: if load throws, the unit stays empty and LoadAd will accept it
    // again. The plain mark is enough here, because load reports find their unit by placement id
    // and not by the last one loading.
    ad.SetStartedLoading();
    return true;
}

bool SuperAwesomeWrapper::Show(AdData& ad) {
    SAPlayer* const player = PlayerOf(ad.type);
    if (!player) return false;
    const std::vector<int> ids = PlacementsOf(ad);
    const auto ready = std::ranges::find_if(ids, [player](int id) { return player->hasAdAvailable(id); });
    if (ready == ids.end()) {
        // Whatever the unit's state claimed, no placement has an ad. Marking it empty lets LoadAd
        // fill it again.
        ad.SetEmpty();
        return false;
    }
    Note(fmt::format("Show {} ad with key: {}", TitleOf(ad.type), *ready));
    player->play(*ready);
    state = STATE_SHOWING_AD;
    return true;
}

void SuperAwesomeWrapper::OnEvent(std::string_view type, int placementId, SAEvent event) {
    using enum SAEvent;
    // With no show running there is nothing to complete, so events that end one are dropped. Load
    // events must still pass, as they arrive between shows.
    if (!IsShowing() && (event == adFailedToShow || event == adEnded || event == adClosed)) return;
    Note(fmt::format("Event {} ad {} with placement id: {}", TitleOf(type), EVENT_TEXTS[int(event)], placementId));

    switch (event) {
        case adLoaded:
            SetAdLoaded(ANY_KEY, type);
            Track(EVENT_LOADED, type);
            if (type == INTERSTITIAL)
                TrackInterstitialImpression(AnalyticsHelper::firebase | AnalyticsHelper::singular);
            return ReportPlacementLoad(placementId);
        case adEmpty:
        case adFailedToLoad:
            SetAdEmpty(ANY_KEY, type);
            return ReportPlacementLoad(placementId, event == adEmpty ? "nofill" : "failedToLoad");
        case adAlreadyLoaded: return SetAdLoaded(ANY_KEY, type);
        case adShown: return TrackShow(type);
        case adFailedToShow: return AdCompleted(false);
        case adClicked: return Track(EVENT_CLICK, type);
        // Only a video needs this, since MarkOpened has already counted an interstitial as
        // watched. For a video, adShown sets `completed` to false, adEnded to true, and adClosed
        // hands that true to AdCompleted; closed before its end, it hands over false.
        case adEnded: completed = completed || type == VIDEO; return;
        case adClosed: FinishShow(type); return SetAdEmpty(ANY_KEY, type);
    }
}

void SuperAwesomeWrapper::TrackShow(std::string_view type) {
    MarkOpened(type);
    // The last argument decides whether the trackers hear of the show along with the link: a video
    // passes true, an interstitial false.
    TrackEvent(EVENT_SHOW, location_showing, type, GetImpressionData(type), type == VIDEO);
    // The other trackers have heard of an interstitial when it was loaded.
    if (type == INTERSTITIAL) TrackInterstitialImpression(AnalyticsHelper::vexapulse);
}

void SuperAwesomeWrapper::TrackInterstitialImpression(int trackers) const {
    // The impression is reported under the location's keyword, so without a location nothing is
    // sent.
    if (!location_showing) return;
    AnalyticsHelper::TrackAdImpressions(title, std::string(EVENT_SHOW), location_showing->keyword.keyword,
                                        std::string(INTERSTITIAL), GetImpressionData(INTERSTITIAL), trackers);
}

void SuperAwesomeWrapper::ReportPlacementLoad(int placementId, const std::string& failureReason) const {
    const std::string id = std::to_string(placementId);
    const auto unit = std::ranges::find_if(ads, [&id](const AdData* ad) { return Contains(ad->key, id); });
    if (unit != ads.end()) TrackAdLoaded(*unit, failureReason);
}

}  // namespace ombrelo
