/// Stands in for Firebase Analytics: it records its calls and sends nothing.
#pragma once

#include <deque>
#include <optional>

#include "platform/outside/firebase/Firebase.h"

namespace engine {

class FirebaseStandIn : public Firebase {
public:
    struct LoggedEvent {
        std::string name;
        Parameters parameters;

        bool operator==(const LoggedEvent&) const = default;
    };

    static constexpr std::size_t MAX_EVENTS = 2000;

    /// The installed one; throws if that is no stand-in.
    static FirebaseStandIn& Installed() { return dynamic_cast<FirebaseStandIn&>(*instance); }

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::optional<bool> collectionEnabled;
    std::deque<LoggedEvent> events;  // the newest `MAX_EVENTS`, oldest first

    Future<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace engine
