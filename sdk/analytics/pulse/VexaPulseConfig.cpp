/*
 * Decides for a single event whether a record may be sent, and reads the free parameters of its
 * rule. CanSend only looks, while UpdateStats changes the counts it looks at, so a record that
 * passes must be followed by UpdateStats. Throttling works through `en`: at the limit the rule
 * switches itself off, and CanSend refuses from then on.
 */
#include "sdk/analytics/pulse/VexaPulseConfig.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/util/MathUtils.h"

namespace ombrelo {

using namespace engine;

const KeyValue* EventConfig::Find(std::string_view key) const {
    // Of duplicate keys the first counts.
    const auto found = std::ranges::find(pr, key, &KeyValue::k);
    return found == pr.end() ? nullptr : &*found;
}

std::string EventConfig::GetString(std::string_view key, std::string_view default_value) const {
    const KeyValue* pair = Find(key);
    return pair ? pair->v : std::string(default_value);
}

int EventConfig::GetInt(std::string_view key, int default_value) const {
    return ParseNumber<int>(GetString(key)).value_or(default_value);
}

float EventConfig::GetFloat(std::string_view key, float default_value) const {
    const KeyValue* pair = Find(key);
    return pair ? MathUtils::ParseFloat(pair->v, default_value) : default_value;
}

bool EventConfig::GetBool(std::string_view key) const {
    const std::string value = ToLower(GetString(key));
    return value == "true" || value == "t" || value == "1";
}

SendResult EventConfig::CanSend(double userPercentage) const {
    if (!en) {
        // A ban clears `en` too, so this flag tells it from a rule that came disabled.
        return m_eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
    }
    if (!CheckPercentage(userPercentage)) return SendResult::FailedEventPercentage;
    return CheckEventTrackCount() ? SendResult::Success : SendResult::FailedEventTrackLimitsReached;
}

void EventConfig::UpdateStats(const VexaPulseEvent& event) {
    if (mts >= 0) ++m_sentEvents;
    if (m_throttling) UpdateThrottling(event);
}

void EventConfig::UpdateThrottling(const VexaPulseEvent& event) {
    m_lastEvents.push_back(event.realtimeSinceStartup);
    const float now = VexaPulseWrapper::ClientSeconds();
    while (!m_lastEvents.empty() && m_lastEvents.front() + m_throttling->window < now) m_lastEvents.pop_front();
    // With a window of 10 and a threshold of 3, sends at 0, 4 and 9 seconds ban the event, and the
    // third has still passed. With 0, 4 and 12, the first has dropped out and two remain.
    if (std::ssize(m_lastEvents) < m_throttling->threshold) return;

    en = false;
    m_eventThrottlingReached = true;
    SDKDebug::Log(SDKDebug::ServiceName::VexaPulse,
                  "EventConfig::UpdateThrottling(VexaPulseEvent) - " + ev + " is banned for this session!");
}

std::vector<EventConfig*> VexaPulseConfig::Rules() {
    // The pointers lead into the configuration's own vectors, so adding or removing rules makes
    // them invalid.
    std::vector<EventConfig*> rules;
    if (defaultEvents) {
        for (EventConfig& rule : *defaultEvents) rules.push_back(&rule);
    }
    for (EventConfig& rule : customEvents) rules.push_back(&rule);
    return rules;
}

void VexaPulseConfig::UpdateEventThrottling() {
    if (!eventThrottlingEnabled) return;
    for (EventConfig* rule : Rules()) rule->SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
}

}  // namespace ombrelo
