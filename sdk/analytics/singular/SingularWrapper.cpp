/*
 * Starts the Singular SDK once the app configuration is ready, then passes launches and ad
 * impressions on to it. Init either starts tracking or, lacking credentials, stops it; the events
 * that go through TrackEvent depend on the flag that Init sets at its end. SingularAdTracking is
 * the link to AnalyticsHelper: it forwards impressions to the wrapper's events and hands revenue
 * straight to the SDK, past that flag.
 */
#include "sdk/analytics/singular/SingularWrapper.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "sdk/analytics/UnlessEmpty.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/AdMilestones.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int SESSION_TIMEOUT = 12 * 60 * 60;  // seconds

}  // namespace

void SingularWrapper::AddInitEvent() {
    // Static because the handler needs its own id, which exists only once the subscription has
    // returned.
    static ListenerId listener = 0;
    listener = AppConfig::OnConfigInitialized.SubscribeForever([] {
        // Leaves first, so that a later configuration does not run this handler again.
        AppConfig::OnConfigInitialized.Unsubscribe(listener);
        Init(AppConfig::settings->singular_api_key, AppConfig::settings->singular_api_secret);
    });
}

void SingularWrapper::Init(Text key, Text secret) {
    // Only a completed start blocks further calls; after a missing instance or missing
    // credentials, Init may be tried again.
    if (s_initialized) return;
    if (!SingularSDK::instance) return Log::Error("SingularWrapper:Init: Singular SDK instance is null");
    SingularSDK& sdk = *SingularSDK::instance;
    if (key.empty() || secret.empty()) return sdk.StopAllTracking();

    sdk.sessionTimeoutSec = SESSION_TIMEOUT;
    // Lifts a stop such as the one made above by a call without credentials.
    if (sdk.IsAllTrackingStopped()) sdk.ResumeAllTracking();
    sdk.SingularAPIKey = key;
    sdk.SingularAPISecret = secret;
    // The limits for children are set before the SDK starts, so that they are in place when it
    // does.
    sdk.LimitDataSharing(true);
    sdk.TrackingUnder13();
    sdk.InitializeSingularSDK();
    s_initialized = true;
    Log::Info("Singular initialized");
    // Must follow the flag, since TrackEvent drops what comes before it.
    AppOpenEvent();
}

void SingularWrapper::OnFrame() {
    if (!s_initialized || s_firstOpenTracked || !SavedData::first_run) return;
    // Counts down only on a first run and after Init. With frames of 0.5 seconds the rest is 0
    // after ten frames, -0.5 after the eleventh, and the twelfth sends the event.
    if (m_firstOpenTimeout >= 0) {
        m_firstOpenTimeout -= Time::Delta();
        return;
    }
    s_firstOpenTracked = true;
    FirstAppOpenEvent();
}

void SingularWrapper::TrackEvent(Text name, const SingularSDK::Attributes& attributes) {
    if (s_initialized) SingularSDK::instance->Event(name, attributes);
}

void SingularWrapper::TrackAdImpressionEvent(Text network, Text adType, Text count) {
    TrackEvent("ad_finished", {{"ad_network", network}, {"ad_type", adType}, {"finished_count", count}});
    TrackAdImpressionMilestoneEvents(count);
}

void SingularWrapper::TrackAdImpressionMilestoneEvents(Text count) {
    // Only a count that has a milestone yields a name; for others nothing is sent.
    if (const auto name = AdMilestoneEvent(count)) TrackEvent(*name);
}

void SingularWrapper::TrackAdFirst24hImpressions(int daysSinceInstall, Text count) {
    if (const auto name = FirstDayAdMilestoneEvent(daysSinceInstall, count)) TrackEvent(*name);
}

void SingularAdTracking::Init() {
    // One object serves both lists, which share its ownership.
    const auto tracker = std::make_shared<SingularAdTracking>();
    AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(tracker);
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(tracker);
}

void SingularAdTracking::TrackAdImpressionEvent(Text network, Text adType, Text count, Text,
                                                const std::optional<ImpressionData>& impression) {
    SingularWrapper::TrackAdImpressionEvent(network, adType, count);
    // Without impression data only the events above go out. The instance is checked here because
    // this path does not ask whether Init succeeded.
    if (!impression || !SingularSDK::instance) return;
    SingularSDK::instance->AdRevenue({.platform = impression->ad_platform,
                                      .currency = impression->currency,
                                      .revenue = impression->value,
                                      .adUnitId = UnlessEmpty(impression->ad_unit_id),
                                      .adUnitName = UnlessEmpty(impression->ad_unit_name),
                                      .impressionId = UnlessEmpty(impression->impression_id),
                                      .networkName = UnlessEmpty(impression->ad_source),
                                      .adPlacementName = UnlessEmpty(impression->ad_placement),
                                      .adType = UnlessEmpty(impression->ad_format)});
}

}  // namespace ombrelo
