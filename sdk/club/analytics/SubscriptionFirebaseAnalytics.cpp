/*
 * Sends club events to Firebase and remembers where the club screen was last opened from.
 * TrackEvent hands each event to a routine that waits for Firebase and the settings, asks the
 * quota and only then logs. OnUserOpenSubscriptionPanel stores the placement and reports through
 * the same path.
 */
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"

#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/core/reporting/FirebaseWrapper.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float POLL_SECONDS = 0.1f;

// Takes its arguments by value because it may go on running long after the caller has returned.
Routine SendUnderQuota(std::string name, std::string subEvent, std::vector<EventParameter> parameters) {
    while (!FirebaseWrapper::is_initialized() || !SubscriptionDataConfig::Settings())
        co_await RealSeconds(POLL_SECONDS);

    auto& quotas = SubscriptionDataConfig::eventsConfig;
    // A yes spends quota, so the question comes after the waiting, right before the send.
    if (!quotas || !quotas->CanSendEvent(name, subEvent)) co_return;

    Firebase::Parameters sent;
    if (!subEvent.empty()) sent.push_back({"event_type", subEvent});
    for (const auto& [key, value] : parameters) sent.push_back({key, value});
    Firebase::instance->LogEvent(name, sent);
}

}  // namespace

void SubscriptionFirebaseAnalytics::ClearPlacements() {
    s_placement = SubscriptionButtonPlacement::none;
    s_subPlacement.clear();
}

void SubscriptionFirebaseAnalytics::OnUserOpenSubscriptionPanel(SubscriptionButtonPlacement placement,
                                                                std::string subPlacement) {
    // Stored first, since Placement() below reads it.
    s_placement = placement;
    s_subPlacement = std::move(subPlacement);
    if (placement == SubscriptionButtonPlacement::none) {
        Log::Warning("FirebaseTracking::OnUserOpenSubscriptionPanel - SubscriptionButtonPlacement should not be None!");
    }
    Parameters parameters{{"placement", Placement()}};
    if (!s_subPlacement.empty()) parameters.push_back({"sub_placement", s_subPlacement});
    TrackEvent("opened_subscription_panel", "", std::move(parameters));
}

void SubscriptionFirebaseAnalytics::TrackEvent(std::string name, std::string subEvent, Parameters parameters) {
    Routines::Start(SendUnderQuota(std::move(name), std::move(subEvent), std::move(parameters)));
}

}  // namespace ombrelo
