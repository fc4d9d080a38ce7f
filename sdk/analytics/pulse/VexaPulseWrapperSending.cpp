/// The way of a record from its submission through the gate to the tracking endpoint.
#include <chrono>
#include <thread>

#include "platform/base/Json.h"
#include "platform/base/MainThread.h"
#include "platform/net/WebRequest.h"
#include "platform/render/text/Utf8.h"
#include "sdk/analytics/AnalyticsVersions.h"
#include "sdk/analytics/UnlessEmpty.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* INFO_COLOR = "808080FF";
constexpr const char* ERROR_COLOR = "FF0000FF";
constexpr const char* REQUEST_COLOR = "00FF00FF";

constexpr float MILLISECONDS_PER_SECOND = 1000;

// What an endpoint that is slow or talkative may cost us.
constexpr int MAX_POSTS_UNDER_WAY = 8;
// A post keeps one of the places under way until its completion runs, so this also bounds how long
// a silent endpoint can hold back the batches behind it.
constexpr float POST_TIMEOUT = 30;  // seconds
constexpr std::chrono::milliseconds QUIT_WAIT{2000};
// At this step the wait in OnQuit takes at most about 400 rounds before its two seconds are over.
constexpr std::chrono::milliseconds QUIT_POLL{5};
constexpr std::size_t EXCERPT_LENGTH = 500;

void LogInColor(const char* color, const std::string& text) {
    SDKDebug::Log(SDKDebug::ServiceName::VexaPulse, fmt::format("<color=#{}>{}</color>", color, text));
}

/// The service sends its schema ready to stand between quotation marks. One that is not must not break the batch.
std::string QuotedSchema(const std::string& schema) {
    // Tries the text between quotation marks as it stands. A schema whose inner quotation marks
    // are already escaped parses and is kept unchanged; one with bare quotation marks fails to
    // parse and is escaped by Dump, so it is never escaped twice.
    const std::string quoted = '"' + schema + '"';
    return Json::TryParse(quoted) ? quoted : Json(schema).Dump();
}

}  // namespace

void VexaPulseWrapper::TryTrackEvent(Text eventName, std::optional<EventParameters> parameters, EventType type,
                                     VexaPulseEvent::OnResult onResult) {
    // The time is taken at the call, not at sending, so an event that waits in the cache keeps the
    // moment at which it happened.
    VexaPulseEvent event{eventName, std::move(parameters), type, ClientSeconds(), std::move(onResult)};
    LogInfo(fmt::format("VexaPulseWrapper::TryTrackEvent(VexaPulseEvent) - {}, {}", eventName,
                        s_initialized ? "Sending instantly" : "Adding to cache and will be sent later."));
    // No rule is consulted for a cached event yet; TrySendCachedEvents puts it through the gate
    // later.
    s_initialized ? SendEvent(std::move(event)) : KeepWaiting(s_cachedEvents, std::move(event));
}

// More than a question: a refusal is reported to the event's callback, and a pass is counted in
// the rule's statistics. Call it once per event, and only when the event is sent on a pass.
bool VexaPulseWrapper::CanSendEvent(const VexaPulseEvent& event) {
    const auto refuse = [&event](SendResult result, std::string_view reason) {
        LogError(fmt::format("VexaPulseWrapper::CanSendEvent(VexaPulseEvent) - {}, {}", event.eventName, reason));
        event.InvokeResultAction(result);
        return false;
    };

    // Measures the clock now and not the event's own time, so a cached event is judged by when it
    // is let out. Exactly the maximum still passes.
    if (ClientSeconds() > s_config->maxSessionLength) {
        return refuse(SendResult::FailedSessionTooLong, "Session is too long!");
    }
    if (event.eventType == EventType::defaultEvent && !s_config->defaultEventsEnabled) {
        return refuse(SendResult::FailedEventTypeDisabled, "Default events disabled!");
    }
    if (event.eventType == EventType::customEvent && !s_config->customEventsEnabled) {
        return refuse(SendResult::FailedEventTypeDisabled, "Custom events disabled!");
    }

    EventConfig* rule = GetConfigForEvent(event.eventName);
    // An event name without a rule is refused, so a new event needs an entry in the configuration
    // before it can go out.
    if (!rule) return refuse(SendResult::FailedEventConfigDoesNotExist, "Cannot send event!\nEvent config is null");
    if (const SendResult result = rule->CanSend(s_userEventsPercentage); result != SendResult::Success) {
        return refuse(result, fmt::format("Cannot send event!\n{}", NameOf(result)));
    }
    // A negative mp means no limit, while 0 admits only events without parameters. With an mp of
    // 3, four parameters are refused.
    if (rule->mp >= 0 && event.eventParameters && std::ssize(*event.eventParameters) > rule->mp) {
        return refuse(SendResult::FailedParameterCountExceeded,
                      "Cannot send event! Optional parameters count is higher than allowed!");
    }
    // Counted after the last check, so that a refused event uses up none of what the rule allows.
    rule->UpdateStats(event);
    return true;
}

void VexaPulseWrapper::SendEvent(VexaPulseEvent event) {
    if (!CanSendEvent(event)) return;
    PopulateEvent(event);
    std::string body = GeneratePostParam({event});
    // Success means that the event passed the gate and its body was built. The post has not begun
    // yet, so the callback learns nothing of the endpoint's answer.
    event.InvokeResultAction(event.isTrimmed ? SendResult::SuccessTrimmed : SendResult::Success);
    LogInfo("VexaPulseWrapper::SendEvent(VexaPulseEvent) - " + event.eventName + ", event sent.");
    RequestAsync(std::move(body));
}

void VexaPulseWrapper::TrySendCachedEvents() {
    // Newest first, so that those get the sends that a rule allows.
    std::deque<VexaPulseEvent> passed;
    // The pop stands in the loop's step, so a refused event leaves the cache too and is not tried
    // again.
    for (; !s_cachedEvents.empty(); s_cachedEvents.pop_back()) {
        if (!CanSendEvent(s_cachedEvents.back())) continue;
        // Adding at the front restores the order of events: A, B, C are visited as C, B, A and end
        // up as A, B, C.
        PopulateEvent(passed.emplace_front(std::move(s_cachedEvents.back())));
    }
    LogInfo(fmt::format("VexaPulseWrapper::TrySendCachedEvents() - sending {} events", passed.size()));
    // All that passed share one body, and so take up one post.
    if (!passed.empty()) RequestAsync(GeneratePostParam(passed));
}

void VexaPulseWrapper::PopulateEvent(VexaPulseEvent& event) {
    // Unsigned, since the sum with the service's number may overflow.
    const auto elapsed = std::uint64_t(event.realtimeSinceStartup * MILLISECONDS_PER_SECOND);
    // The configuration's time is in milliseconds: 1,000,000 with an event at 12.5 seconds gives
    // 1,012,500.
    event.timeStamp = std::to_string(std::int64_t(std::uint64_t(s_config->timestamp) + elapsed));
    // Unlike the time stamp, the fields from here on are read at sending, so a cached event
    // carries the values of that moment.
    event.userID = s_userID;
    event.sessionNumber = std::to_string(SavedData::session_num);
    event.appID = AppConfig::app_id;
    event.appVersionCode = s_appVersion;
    event.country = s_config->country;
    event.platform = s_config->platformId;
    event.majorVersion = VexaPulsePackageVersions::GetMajorVersion();
    event.minorVersion = VexaPulsePackageVersions::GetMinorVersion();
    event.installSourceName = UnlessEmpty(s_installSource.name);
    event.installSourceMedium = UnlessEmpty(s_installSource.medium);
    event.installSourceSource = UnlessEmpty(s_installSource.source);
    event.abTestId = s_abTestId;
    event.abTestVariantId = s_abTestVariantId;
    event.userParameters = userParameters;
}

std::string VexaPulseWrapper::GeneratePostParam(const std::deque<VexaPulseEvent>& events) {
    // Kept between calls so that its memory is reused, while the return hands out a copy. Two
    // threads must not build a body at once.
    static std::string body;
    body = '{';
    if (!s_config->value_schema.empty()) body += R"("value_schema": )" + QuotedSchema(s_config->value_schema) + ',';
    body += R"("records": [)";
    for (const VexaPulseEvent& event : events) {
        // An opening bracket at the end means that no record has been written yet; after a record
        // the body ends in a brace and needs a comma.
        if (body.back() != '[') body += ',';
        body.append(R"({"value":)").append(event.ToJson()).append("}");
    }
    return body += "]}";
}

void VexaPulseWrapper::RequestAsync(std::string body) {
    LogRequest("VexaPulseWrapper::RequestAsync(String)\n" + body);
    // Every batch goes through the queue, even with a place free, so that it cannot overtake older
    // ones.
    KeepWaiting(s_waitingBatches, std::move(body));
    PostWaitingBatches();
}

void VexaPulseWrapper::PostWaitingBatches() {
    while (s_postsUnderWay < MAX_POSTS_UNDER_WAY && !s_waitingBatches.empty()) {
        WebRequestDef post{.url = s_config->trackingEndpoint,
                           .headers = {{"Content-Type", "application/json"}},
                           .body = std::move(s_waitingBatches.front()),
                           .timeout = POST_TIMEOUT};
        s_waitingBatches.pop_front();
        // Counted before the send, so that the completion's decrement always has its increment
        // before it, however soon it comes.
        ++s_postsUnderWay;
        WebRequest::Send(std::move(post)).Completion().Then([](const WebResponse& response) {
            --s_postsUnderWay;
            LogInfo("VexaPulseWrapper::RequestAsync(String) Response:\n" + Excerpt(response.body));
            // The freed place is filled at once: of ten batches eight go out, and the ninth
            // follows the first completion. Whatever the answer was, its batch is not queued
            // again.
            PostWaitingBatches();
        });
    }
}

void VexaPulseWrapper::OnQuit() {
    if (instance != this) return;
    const auto deadline = std::chrono::steady_clock::now() + QUIT_WAIT;
    while (IsSending() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(QUIT_POLL);
        // The loop holds up its own thread, so completions are delivered by hand. They lower the
        // count of posts under way and send the batches still waiting.
        MainThread::Deliver();
    }
}

void VexaPulseWrapper::LogInfo(Text text) {
    LogInColor(INFO_COLOR, text);
}

void VexaPulseWrapper::LogError(Text text) {
    LogInColor(ERROR_COLOR, text);
}

void VexaPulseWrapper::LogRequest(Text text) {
    LogInColor(REQUEST_COLOR, text);
}

std::string VexaPulseWrapper::Excerpt(std::string_view answer) {
    // Cutting first spares repairing a long answer whole.
    return utf8::Repair(utf8::Prefix(answer, EXCERPT_LENGTH));
}

}  // namespace ombrelo
