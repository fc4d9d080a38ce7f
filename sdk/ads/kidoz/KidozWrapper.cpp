/*
 * Connects the ad services to the Kidoz SDK for interstitials and rewarded videos. SetData picks
 * the two credentials, and Init starts the SDK with them and enables the service. Load and Show
 * place requests with the SDK, whose answers come back through OnEvent; it looks each one up in
 * REACTIONS and updates the unit, the load reports and the tracking.
 */
#include "sdk/ads/kidoz/KidozWrapper.h"

#include <algorithm>

#include <fmt/core.h>

namespace ombrelo {

using engine::Kidoz;
using engine::KidozEvent;

namespace {

using enum KidozEvent;

constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;

enum class Effect { None, Loaded, Failed, Started, Completed, Closed };

// One row of the table below. The failure reason is read only for the effect Failed.
struct Reaction {
    KidozEvent event;
    const char* logText;
    std::string_view type;
    Effect effect;
    const char* failureReason = "";
};

// OnEvent dereferences the row it finds, so each event of the SDK needs one. A video is tracked as
// shown when it starts; its opening has no effect, or the show would be counted twice.
constexpr Reaction REACTIONS[] = {
    {interstitialOpen, "Interstitial ad opened", INTERSTITIAL, Effect::Started},
    {interstitialClose, "Interstitial ad closed", INTERSTITIAL, Effect::Closed},
    {interstitialReady, "Interstitial ad loaded", INTERSTITIAL, Effect::Loaded},
    {interstitialOnLoadFail, "Interstitial ad failed to load", INTERSTITIAL, Effect::Failed, "failedToLoad"},
    {interstitialOnNoOffers, "Interstitial ad no fill", INTERSTITIAL, Effect::Failed, "nofill"},
    {onRewardedDone, "Rewarded video ad completed", VIDEO, Effect::Completed},
    {onRewardedVideoStarted, "Rewarded video ad started", VIDEO, Effect::Started},
    {rewardedOpen, "Rewarded video ad opened", VIDEO, Effect::None},
    {rewardedClose, "Rewarded video ad closed", VIDEO, Effect::Closed},
    {rewardedReady, "Rewarded video loaded", VIDEO, Effect::Loaded},
    {rewardedOnLoadFail, "Rewarded video failed to load", VIDEO, Effect::Failed, "failedToLoad"},
    {rewardedOnNoOffers, "Rewarded video no fill", VIDEO, Effect::Failed, "nofill"},
};

}  // namespace

void KidozWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    m_devId = KeyForAge(data.settings.key1, data.settings.key1_no_comp);
    m_token = KeyForAge(data.settings.key2, data.settings.key2_no_comp);
}

void KidozWrapper::Init() {
    InitDebugService();
    // Both credentials are required. If either is empty the SDK is not started and the state stays
    // as it was.
    if (m_devId.empty() || m_token.empty()) return;
    Kidoz::instance->init(m_devId, m_token);
    Kidoz::instance->onEvent.Subscribe(this, &KidozWrapper::OnEvent);
    Note("Init");
    state = STATE_ENABLED;
}

bool KidozWrapper::Load(AdData& ad, const std::optional<AdPreferences>&) {
    // Other types, banners among them, are refused before anything is logged or requested.
    if (ad.type != INTERSTITIAL && ad.type != VIDEO) return false;
    Note(fmt::format("Load {} ad", ad.type));
    // Marked before the request, so that an answer raised during the call finds the unit already
    // loading.
    StartLoading(ad);
    ad.type == VIDEO ? Kidoz::instance->loadRewardedAd(false) : Kidoz::instance->loadInterstitialAd(false);
    return true;
}

bool KidozWrapper::Show(AdData& ad) {
    Kidoz& sdk = *Kidoz::instance;
    // For a type that is neither video nor interstitial this comes out false, so the show is
    // refused.
    const bool loaded =
        ad.type == VIDEO ? sdk.getIsRewardedLoaded() : ad.type == INTERSTITIAL && sdk.getIsInterstitialLoaded();
    if (!loaded) return false;
    Note(fmt::format("Show {} ad", ad.type));
    // The ad is used up as soon as it is shown, so the unit is emptied here and the close event
    // has only to finish the show.
    ad.SetEmpty();
    ad.type == VIDEO ? sdk.showRewarded() : sdk.showInterstitial();
    state = STATE_SHOWING_AD;
    return true;
}

void KidozWrapper::OnEvent(KidozEvent event) {
    const Reaction& reaction = *std::ranges::find(REACTIONS, event, &Reaction::event);
    const std::string_view type = reaction.type;
    Note(reaction.logText);
    switch (reaction.effect) {
        case Effect::None: return;
        case Effect::Loaded:
            SetAdLoaded(ANY_KEY, type);
            ReportLoad(type);
            return Track(EVENT_LOADED, type);
        // The reason comes from the row: "nofill" when there were no offers, "failedToLoad" for
        // other failures.
        case Effect::Failed: ReportLoad(type, reaction.failureReason); return SetAdFailedToLoad(ANY_KEY, type);
        case Effect::Started: MarkOpened(type); return Track(EVENT_SHOW, type, GetImpressionData(type));
        // Only remembers that the video was watched to its end; the show goes on until the close
        // event.
        case Effect::Completed: completed = true; return;
        case Effect::Closed: return FinishShow(type);
    }
}

}  // namespace ombrelo
