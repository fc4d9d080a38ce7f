/// The SDK's events for Firebase Analytics. They wait until the app configuration has said whether it may collect.
#pragma once

#include <optional>
#include <string>

#include "platform/outside/firebase/Firebase.h"
#include "platform/scene/Routine.h"
#include "sdk/core/reporting/ImpressionData.h"

namespace ombrelo {

class FirebaseWrapper : public engine::Component {
public:
    using Text = const std::string&;

    static constexpr const char* CUSTOM_EVENT_NAME = "custom_event";

    /// Of more that wait, the oldest are dropped.
    static constexpr std::size_t MAX_WAITING_EVENTS = 1000;

    static bool is_initialized() { return s_firebaseInitialized; }

    static void LogEvent(Text name, engine::Firebase::Parameters params = {});
    static void TrackEvent(Text category, Text action, Text label, double value);

    /// Does not wait: before the initialisation it is dropped.
    static void TrackGenericEvent(Text name);

    /// These throw `std::invalid_argument` for a count that is no whole number.
    static void TrackAdImpressionEvent(Text ad_network, Text ad_type, Text count,
                                       const std::optional<ImpressionData>& impression_data);
    static void TrackAdImpressionMilestoneEvents(Text count);
    static void TrackAdFirst24hImpressions(int days_since_install, Text ad_impression_count);

    static void TrackAdImpressionDay(Text day);

private:
    void OnStart() override;

    static engine::Routine InitializeFirebase();

    static inline bool s_firebaseInitialized = false;
    static inline bool s_analyticsEnabled = false;
};

}  // namespace ombrelo
