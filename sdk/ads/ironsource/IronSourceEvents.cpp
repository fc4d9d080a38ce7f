/// How the IronSource connector answers what its SDK reports.
#include <algorithm>

#include <fmt/core.h>

#include "platform/base/JsonRecord.h"
#include "sdk/ads/ironsource/IronSourceWrapper.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

using enum IronSourceEvent;

constexpr float IMPRESSION_WAIT = 1;  // seconds
constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;
constexpr std::string_view BANNER = AdData::TYPE_BANNER;

// What an event makes the connector do besides logging it. Events of different ad types share an
// effect, and the type in the row tells them apart.
enum class Effect { None, Loaded, Unavailable, LoadFailed, Opened, ShowFailed, Rewarded, Clicked, Closed };

// One row of the table below. Without an effect the event is only logged.
struct Reaction {
    IronSourceEvent event;
    const char* logText;
    std::string_view type;
    Effect effect = Effect::None;
};

// OnAdEvent dereferences the row it finds, so an event added to the enum needs a row here as well.
constexpr Reaction REACTIONS[] = {
    {InterstitialReady, "interstitial ad loaded", INTERSTITIAL, Effect::Loaded},
    {InterstitialLoadFailed, "failed to load interstitial ad ", INTERSTITIAL, Effect::LoadFailed},
    {InterstitialOpened, "interstitial ad opened", INTERSTITIAL, Effect::Opened},
    {InterstitialShowSucceeded, "interstitial ad shown successfully", INTERSTITIAL},
    {InterstitialShowFailed, "failed to show interstitial ad", INTERSTITIAL, Effect::ShowFailed},
    {InterstitialClicked, "interstitial ad clicked", INTERSTITIAL, Effect::Clicked},
    {InterstitialClosed, "interstitial ad closed", INTERSTITIAL, Effect::Closed},
    {VideoReady, "video ad loaded", VIDEO, Effect::Loaded},
    {VideoAvailable, "video ad loaded", VIDEO, Effect::Loaded},
    {VideoUnavailable, "video ad unavailable", VIDEO, Effect::Unavailable},
    {VideoLoadFailed, "video ad failed loading\nReason: ", VIDEO, Effect::LoadFailed},
    {VideoOpened, "video ad opened", VIDEO, Effect::Opened},
    {VideoRewarded, "video ad gave reward", VIDEO, Effect::Rewarded},
    {VideoClicked, "video ad clicked", VIDEO, Effect::Clicked},
    {VideoShowFailed, "failed to show video ad", VIDEO, Effect::ShowFailed},
    {VideoClosed, "video ad closed", VIDEO, Effect::Closed},
    {BannerLoaded, "banner ad loaded", BANNER, Effect::Loaded},
    {BannerLoadFailed, "failed to load banner ad", BANNER, Effect::LoadFailed},
    {BannerClicked, "banner ad clicked", BANNER, Effect::Clicked},
    {BannerScreenPresented, "banner ad shown", BANNER},
    {BannerScreenDismissed, "banner ad closed", BANNER},
    {BannerLeftApplication, "banner ad left application", BANNER},
};

}  // namespace

void IronSourceWrapper::OnAdEvent(IronSourceEvent event, const IronSourceError& error) {
    const Reaction& reaction = *std::ranges::find(REACTIONS, event, &Reaction::event);
    const std::string_view type = reaction.type;
    // Only the row of a failed video load ends in "Reason: ", so only there is the SDK's
    // description appended.
    Note(fmt::format("Event {}{}", reaction.logText, event == VideoLoadFailed ? error.description : ""));

    switch (reaction.effect) {
        case Effect::None: return;
        case Effect::Loaded:
            // The events name no ad unit, hence ANY_KEY together with the type. The order below
            // differs by type: an interstitial is reported before it is tracked, a video after,
            // and a banner gets nothing beyond its loaded state.
            SetAdLoaded(ANY_KEY, type);
            if (type == INTERSTITIAL) ReportLoad(type);
            if (type != BANNER) Track(EVENT_LOADED, type);
            if (type == VIDEO) ReportLoad(type);
            return;
        case Effect::Unavailable: return ReportLoad(type, "adUnavailable");
        case Effect::LoadFailed:
            SetAdFailedToLoad(ANY_KEY, type);
            // The code becomes part of the reason, so code 509 is reported as
            // "failedToLoad_code_509".
            return ReportLoad(type, fmt::format("failedToLoad_code_{}", error.code));
        // Tracking is put off, because OnImpression may yet track the same show with its revenue.
        case Effect::Opened: Routines::Start(TrackShowUnlessRecorded(type)); return;
        case Effect::ShowFailed: SetAdFailedToLoad(ANY_KEY, type); return AdCompleted(false);
        // Only remembers the reward; the show is ended by Update after the close.
        case Effect::Rewarded: completed = true; return;
        case Effect::Clicked: return Track(EVENT_CLICK, type, m_currentImpressionData);
        case Effect::Closed:
            if (type == VIDEO) {
                // A video's close does not end the show, as the reward may still be on its way:
                // Update takes over from here. The counter restarts so that the frames counted for
                // an earlier video do not shorten this wait.
                m_iterationCount = 0;
                m_waitForReward = true;
                return EmptyIfWithdrawn(INTERSTITIAL);
            }
            // An interstitial has no reward to wait for, so its close counts as completion and
            // ends the show directly.
            completed = true;
            EndShow(type);
            return EmptyIfWithdrawn(VIDEO);
    }
}

void IronSourceWrapper::OnImpression(const IronSourceImpressionData& record) {
    Note("ImpressionSuccessEvent: _impression_data=" + ToJson(record));
    // Keeps TrackShowUnlessRecorded from tracking the same show a second time.
    m_impressionRecorded = true;
    // Kept in the member because a later click and the end of the show pass the same data on. A
    // record without revenue counts as 0.
    m_currentImpressionData = {.impression_id = record.auctionId,
                               .ad_placement = record.placement,
                               .ad_platform = "IronSource",
                               .ad_source = record.adNetwork,
                               .ad_unit_id = record.instanceId,
                               .ad_unit_name = record.instanceName,
                               .ad_format = record.adUnit,
                               .currency = "USD",
                               .value = record.revenue.value_or(0)};
    Track(EVENT_SHOW, m_lastShownAdType, m_currentImpressionData);
}

// The fallback for a show that gets no impression record. The view stays valid across the waits
// because the caller passes a type from the constant table.
Routine IronSourceWrapper::TrackShowUnlessRecorded(std::string_view type) {
    co_await NextFrame();
    co_await RealSeconds(IMPRESSION_WAIT);
    // Show clears this flag, so a record that belongs to an earlier show does not silence this
    // one.
    if (m_impressionRecorded) co_return;
    Note("tracking shown ad without additional impression data");
    Track(EVENT_SHOW, type);
}

void IronSourceWrapper::Update() {
    AdService::Update();
    // Without a reward the counter is compared as 0, 1, 2 and 3 in four updates that return here;
    // the fifth compares 4 and ends the show unrewarded. Once completed is set, the next update
    // ends it without counting further.
    if (!m_waitForReward || (!completed && m_iterationCount++ <= WAIT_ITERATION_LIMIT)) return;
    Note(fmt::format("Event video ad gave reward in update: {}", BoolText(completed)));
    // Cleared before the end, so one close ends one show.
    m_waitForReward = false;
    EndShow(VIDEO);
}

void IronSourceWrapper::EndShow(std::string_view type) {
    FinishShow(type, m_currentImpressionData);
    SetAdEmpty(ANY_KEY, type);
}

/// A mediated network may serve both kinds from one ad, so showing one can use the other up.
void IronSourceWrapper::EmptyIfWithdrawn(std::string_view type) {
    // Only a loaded unit is emptied. One that is still loading is not ready either, but has to
    // keep its state until its own event arrives.
    if (!IsReady(type) && GetAdState(ANY_KEY, type) == AdData::STATE_LOADED) SetAdEmpty(ANY_KEY, type);
}

}  // namespace ombrelo
