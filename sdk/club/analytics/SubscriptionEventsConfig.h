/// How often each of the club's events may still be sent. The counts start afresh with every configuration.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ombrelo {

struct SubscriptionEvent {
    std::string ev;   // its name
    int mev = 0;      // how many more times
    bool en = false;  // enabled

    void Fields(auto& f) {
        f("ev", ev);
        f("mev", mev);
        f("en", en);
    }

    bool Allows(const std::string& name) const { return ev == name && en && mev > 0; }
};

struct SubscriptionParentEvent : SubscriptionEvent {
    std::vector<SubscriptionEvent> sev;

    void Fields(auto& f) {
        SubscriptionEvent::Fields(f);
        f("sev", sev);
    }

    /// A yes counts against the quota.
    bool CanSendSubEvent(const std::string& name) {
        if (name.empty()) return true;
        const auto quota = std::ranges::find_if(sev, [&](const auto& one) { return one.Allows(name); });
        if (quota == sev.end()) return false;
        --quota->mev;
        return true;
    }
};

struct SubscriptionEventsConfig {
    std::vector<SubscriptionParentEvent> trackedEvents;

    void Fields(auto& f) { f("trackedEvents", trackedEvents); }

    /// A yes counts against the quota.
    bool CanSendEvent(const std::string& name, const std::string& subEvent) {
        for (SubscriptionParentEvent& quota : trackedEvents) {
            if (!quota.Allows(name) || !quota.CanSendSubEvent(subEvent)) continue;
            --quota.mev;
            return true;
        }
        return false;
    }
};

}  // namespace ombrelo
