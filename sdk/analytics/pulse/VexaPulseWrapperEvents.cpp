/// When each event fires, and what it carries.
#include "platform/input/Input.h"
#include "platform/render/text/Utf8.h"
#include "platform/scene/Scenes.h"
#include "sdk/ads/AdServices.h"
#include "sdk/analytics/UnlessEmpty.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;
using std::to_string;

namespace {

// Stands in when the session_start rule leaves out minClicks, as the next value does for
// minSessionLength. With no rule at all, OnFrame sends nothing.
constexpr int DEFAULT_MIN_CLICKS = 3;
constexpr float DEFAULT_MIN_SESSION_LENGTH = 5;  // seconds

// Drops the fraction instead of rounding, so 59.9 seconds are reported as 59.
std::string WholeSeconds(double seconds) {
    return DecimalText(std::trunc(seconds));
}

}  // namespace

void VexaPulseWrapper::OnGameOpened() {
    Log::OnMessage.SubscribeForever(HandleLog);
    VexaTools::onReceivedANR.SubscribeForever([](Text) { TrackANR(); });
}

// Time and clicks are gathered even before the client is initialized, so what the player does
// during start-up counts towards session_start. The timer must move before the early return,
// because OnPause reports it as session time long after the event has gone.
void VexaPulseWrapper::OnFrame() {
    s_timer += TimeUtils::capped_unscaled_delta_time();
    if (m_sessionStartTracked) return;
    if (Input::PrimaryPressed()) ++m_clickCount;

    const EventConfig* rule = s_initialized ? GetConfigForEvent("session_start") : nullptr;
    // Both thresholds must be met in the same frame check. With the defaults, a third click at 2
    // seconds still waits until the timer reaches 5. Without a rule the flag stays false and the
    // next frame asks again.
    m_sessionStartTracked = rule && m_clickCount >= rule->GetInt("minClicks", DEFAULT_MIN_CLICKS) &&
                            s_timer >= rule->GetFloat("minSessionLength", DEFAULT_MIN_SESSION_LENGTH);
    // The flag is already set here, so there is a single try, whether or not CanSendEvent then
    // lets the event through.
    if (m_sessionStartTracked) TrackSessionStart();
}

void VexaPulseWrapper::OnPause(bool paused) {
    // Reports on going into a pause, not on coming back, and not while an ad is showing. The timer
    // is not reset here, so the figure is a running one and not the time since the last pause.
    if (!paused || instance != this || AdServices::State() == AdServices::STATE_SHOWING_AD) return;
    TrackGameplayTime(SavedData::total_play_time, s_timer);
}

void VexaPulseWrapper::HandleLog(LogType type, Text message) {
    if (type != LogType::Exception) return;
    // Before initialization only the message is kept. The scene is not stored with it, whereas the
    // path below names the scene that is active when the exception is handled.
    if (!s_initialized) return KeepWaiting(s_waitingExceptions, message);
    // The stack trace would follow the line break, but the engine's log has none.
    TrackException(message + '\n', Scenes::Active().Name());
}

void VexaPulseWrapper::TrackException(Text exception, Text scene) {
    const EventConfig* rule = GetConfigForEvent("crash");
    const int limit = rule ? rule->GetInt("stacktrace_size", STACK_TRACE_LENGTH_LIMIT) : STACK_TRACE_LENGTH_LIMIT;
    // A negative limit would turn into a huge unsigned length and let the whole text through.
    // Raised to 0, a setting of -1 gives an empty text instead.
    const std::string text(utf8::Prefix(exception, std::size_t(std::max(limit, 0))));
    TryTrackEvent("crash", EventParameters{{"e", text}, {"s", scene}});
}

void VexaPulseWrapper::TrackGameplayTime(double totalPlayTime, double sessionTime) {
    TryTrackEvent("gameplay_time",
                  EventParameters{{"t", WholeSeconds(totalPlayTime)}, {"c", WholeSeconds(sessionTime)}});
}

void VexaPulseWrapper::TrackDownload(Text eventName, Text source, int time) {
    TryTrackEvent(eventName, EventParameters{{"u", source}, {"t", to_string(time)}});
}

void VexaPulseWrapper::TrackFPS(int seconds, int totalFps, int minuteFps) {
    TryTrackEvent(
        "fps", EventParameters{{"t", to_string(seconds)}, {"sf", to_string(totalFps)}, {"mf", to_string(minuteFps)}});
}

void VexaPulseWrapper::TrackLocationFPS(Text location, int fps) {
    TryTrackEvent("fps_location", EventParameters{{"n", location}, {"f", to_string(fps)}});
}

void VexaPulseWrapper::TrackPageView(Text label, std::optional<int> timeSpent) {
    if (!timeSpent) {
        // Storing the new time and reading the old one is a single step. With the last view at 40
        // and the clock at 52.7 the result is 12; with the clock restarted and now at 3, the
        // difference of -37 becomes 0. A caller who passes timeSpent skips this, so the stored
        // time stays where it was.
        const float now = ClientSeconds();
        // The client's clock begins anew with its configuration, so it may stand before the last page view.
        timeSpent = std::max(int(now - std::exchange(s_lastPageViewEventTime, now)), 0);
    }
    TryTrackEvent("page_view", EventParameters{{"l", label}, {"t", to_string(*timeSpent)}});
}

// An empty failReason still leaves its entry in the list, so this event counts as six parameters
// against the rule's mp, for successes too.
void VexaPulseWrapper::TrackAdLoaded(int loadTime, bool success, Text failReason, int attempt, Text network,
                                     Text format) {
    TryTrackEvent("ad_load", EventParameters{{"t", to_string(loadTime)},
                                             {"s", success ? "1" : "0"},
                                             {"e", UnlessEmpty(failReason)},
                                             {"a", to_string(attempt)},
                                             {"n", network},
                                             {"f", format}});
}

void VexaPulseWrapper::TrackAdImpression(Text network, Text adType, int impressions, Text location) {
    TryTrackEvent("ad_impression",
                  EventParameters{{"n", network}, {"f", adType}, {"i", to_string(impressions)}, {"l", location}});
}

// Shares its event name, and with it the rule, with the shorter overload. It carries seven
// parameters instead of four, so an mp of 5 admits that one and refuses this one.
void VexaPulseWrapper::TrackAdImpression(Text network, Text adSource, Text adType, int impressions, Text location,
                                         double revenue, Text currency) {
    TryTrackEvent("ad_impression", EventParameters{{"n", network},
                                                   {"s", adSource},
                                                   {"f", adType},
                                                   {"i", to_string(impressions)},
                                                   {"l", location},
                                                   {"r", DecimalText(revenue)},
                                                   {"c", currency}});
}

void VexaPulseWrapper::TrackCustomEvent(Text eventName, Text category, Text action, Text label,
                                        std::optional<double> value, VexaPulseEvent::OnResult onResult) {
    // onResult is not called for an empty name, since no event comes into being that could report
    // a result.
    if (eventName.empty()) return Log::Error("VexaPulseWrapper::TrackCustomEvent() - , Name is null or empty ...");

    EventParameters parameters;
    AddEventParameter(eventName, parameters, "c", category);
    AddEventParameter(eventName, parameters, "a", action);
    AddEventParameter(eventName, parameters, "l", label);
    // Only a missing value leaves out "v"; a value of 0 is still a value and is sent.
    if (value) AddEventParameter(eventName, parameters, "v", DecimalText(*value));
    // When no field was filled, the event gets no parameter list rather than an empty one, and
    // CanSendEvent then skips its count check.
    TryTrackEvent(eventName, parameters.empty() ? std::nullopt : std::optional(std::move(parameters)),
                  EventType::customEvent, std::move(onResult));
}

void VexaPulseWrapper::AddEventParameter(Text eventName, EventParameters& parameters, Text key, Text value) {
    // Empty fields are left out altogether, so they do not count towards the rule's mp: a custom
    // event with just a category and a value has two parameters.
    if (value.empty()) return;
    const std::string_view kept = utf8::Prefix(value, EVENT_FIELDS_LENGTH_LIMIT);
    if (kept.size() < value.size()) {
        Log::Warning("VexaPulseWrapper::AddEventParameter - {}, Name '{}' exceeds {} characters. Trimming...",
                     eventName, key, EVENT_FIELDS_LENGTH_LIMIT);
    }
    parameters.emplace_back(key, kept);
}

}  // namespace ombrelo
