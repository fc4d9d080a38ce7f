/*
 * Passes events to Firebase once its dependencies are resolved and the app configuration is
 * loaded. Until then LogEvent keeps them in a queue, which InitializeFirebase, started from
 * OnStart, replays in the order of arrival. The Track methods build names and parameters and reach
 * Firebase through LogEvent, so the collection flag is obeyed in one place. If the dependencies
 * cannot be resolved, the routine ends and the events stay queued.
 */
#include "sdk/core/reporting/FirebaseWrapper.h"

#include <deque>

#include "platform/scene/Object.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/AdMilestones.h"
#include "sdk/core/reporting/GoogleAnalytics.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float CHECK_INTERVAL = 1;  // seconds

std::deque<std::pair<std::string, Firebase::Parameters>> s_waiting;

}  // namespace

void FirebaseWrapper::OnStart() {
    GetObject().KeepAcrossScenes();
    Log::Info("Initializing Firebase Analytics");
    StartRoutine(InitializeFirebase());
}

Routine FirebaseWrapper::InitializeFirebase() {
    const Firebase::DependencyStatus status = co_await Firebase::instance->CheckAndFixDependenciesAsync();
    if (status != Firebase::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", Firebase::StatusName(status));
        co_return;
    }

    while (AppConfig::State() != AppConfig::STATE_LOADED) co_await RealSeconds(CHECK_INTERVAL);
    // Another routine may have finished during the waits above; going on would repeat the setup.
    if (s_firebaseInitialized) co_return;
    // Read only after the wait, since CanSendEvent answers no while the settings are missing and
    // that answer would stick.
    s_analyticsEnabled = GoogleAnalytics::CanSendEvent();
    Firebase::instance->SetAnalyticsCollectionEnabled(s_analyticsEnabled);
    Log::Info("Firebase Analytics initialized");
    s_firebaseInitialized = true;
    // The flag must be set before this, or LogEvent would queue each event again. The exchange
    // empties s_waiting first, so the loop owns what it walks. With collection off, LogEvent drops
    // the replayed events.
    for (auto& [name, params] : std::exchange(s_waiting, {})) LogEvent(name, std::move(params));
}

void FirebaseWrapper::LogEvent(Text name, Firebase::Parameters params) {
    if (!s_firebaseInitialized) {
        // The 1001st waiting event pushes out the first.
        if (s_waiting.size() == MAX_WAITING_EVENTS) s_waiting.pop_front();
        s_waiting.emplace_back(name, std::move(params));
    } else if (s_analyticsEnabled) {
        Firebase::instance->LogEvent(name, params);
    }
}

void FirebaseWrapper::TrackEvent(Text category, Text action, Text label, double value) {
    LogEvent(CUSTOM_EVENT_NAME, {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void FirebaseWrapper::TrackGenericEvent(Text name) {
    if (s_firebaseInitialized) LogEvent(name);
}

void FirebaseWrapper::TrackAdImpressionEvent(Text ad_network, Text ad_type, Text count,
                                             const std::optional<ImpressionData>& impression_data) {
    Firebase::Parameters params{{"ad_network", ad_network}, {"ad_type", ad_type}, {"finished_count", count}};
    if (impression_data) {
        params.insert(params.end(), {{"ad_platform", impression_data->ad_platform},
                                     {"ad_source", impression_data->ad_source},
                                     {"ad_unit_name", impression_data->ad_unit_name},
                                     {"ad_format", impression_data->ad_format},
                                     {"currency", "USD"},
                                     {"revenue", impression_data->value}});
    }
    // Logged before the milestone, so a count that makes the milestone lookup throw has already
    // been reported here.
    LogEvent("ad_finished", std::move(params));
    TrackAdImpressionMilestoneEvents(count);
}

void FirebaseWrapper::TrackAdImpressionMilestoneEvents(Text count) {
    if (const auto name = AdMilestoneEvent(count)) LogEvent(*name);
}

void FirebaseWrapper::TrackAdFirst24hImpressions(int days_since_install, Text ad_impression_count) {
    if (const auto name = FirstDayAdMilestoneEvent(days_since_install, ad_impression_count)) LogEvent(*name);
}

void FirebaseWrapper::TrackAdImpressionDay(Text day) {
    LogEvent("ad_impression_day", {{"day", day}});
}

}  // namespace ombrelo
