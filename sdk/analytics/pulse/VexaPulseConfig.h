/// The analytics configuration as its service sends it: where records go, and a rule for each event.
#pragma once

#include <deque>

#include "sdk/analytics/pulse/VexaPulseEvent.h"

namespace ombrelo {

struct KeyValue {
    std::string k;
    std::string v;

    void Fields(auto& f) {
        f("k", k);
        f("v", v);
    }
};

/// A key that the document lacks blocks the event. What the rule counts lasts for the process.
class EventConfig {
public:
    std::string ev;            // the event's name
    bool en = false;           // enabled
    int mts = 0;               // most sends; negative for no limit
    int mp = 0;                // most parameters; negative for no limit
    double p = 0;              // the share of installs that send it, from 0 to 1
    std::vector<KeyValue> pr;  // free parameters

    void Fields(auto& f) {
        f("ev", ev);
        f("en", en);
        f("mts", mts);
        f("mp", mp);
        f("p", p);
        f("pr", pr);
    }

    std::string GetString(std::string_view key, std::string_view default_value = {}) const;
    int GetInt(std::string_view key, int default_value) const;
    float GetFloat(std::string_view key, float default_value) const;
    bool GetBool(std::string_view key) const;

    bool CheckPercentage(double userPercentage) const { return p > userPercentage; }
    bool CheckEventTrackCount() const { return mts < 0 || m_sentEvents < mts; }

    /// `Success`, or the reason why not.
    SendResult CanSend(double userPercentage) const;

    /// Counts a record that has passed.
    void UpdateStats(const VexaPulseEvent& event);

    /// From now on, `threshold` sends within `window` seconds ban the event.
    void SetThrottlingParameters(double window, int threshold) { m_throttling = {window, threshold}; }

private:
    struct Throttling {
        double window;
        int threshold;
    };

    const KeyValue* Find(std::string_view key) const;
    void UpdateThrottling(const VexaPulseEvent& event);

    int m_sentEvents = 0;
    std::optional<Throttling> m_throttling;
    bool m_eventThrottlingReached = false;
    std::deque<float> m_lastEvents;  // client seconds, oldest first
};

struct VexaPulseConfig {
    std::string country;
    std::string trackingEndpoint;
    bool defaultEventsEnabled = false;
    bool customEventsEnabled = false;
    double maxSessionLength = 0;  // seconds
    std::string value_schema;
    int platformId = 0;
    std::int64_t timestamp = 0;  // milliseconds; the base of every record's time
    bool eventThrottlingEnabled = false;
    int eventThrottlingWindow = 0;  // seconds
    int eventThrottlingThreshold = 0;
    std::optional<std::vector<EventConfig>> defaultEvents;
    std::vector<EventConfig> customEvents;

    void Fields(auto& f) {
        f("country", country);
        f("trackingEndpoint", trackingEndpoint);
        f("defaultEventsEnabled", defaultEventsEnabled);
        f("customEventsEnabled", customEventsEnabled);
        f("maxSessionLength", maxSessionLength);
        f("value_schema", value_schema);
        f("platformId", platformId);
        f("timestamp", timestamp);
        f("eventThrottlingEnabled", eventThrottlingEnabled);
        f("eventThrottlingWindow", eventThrottlingWindow);
        f("eventThrottlingThreshold", eventThrottlingThreshold);
        f("defaultEvents", defaultEvents);
        f("customEvents", customEvents);
    }

    bool IsValid() const { return defaultEvents && !trackingEndpoint.empty(); }

    /// The default rules, then the custom ones.
    std::vector<EventConfig*> Rules();

    void UpdateEventThrottling();
};

}  // namespace ombrelo
