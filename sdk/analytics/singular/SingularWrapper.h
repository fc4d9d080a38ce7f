/// Starts the Singular attribution SDK for an audience of children, and tells it of launches and ads.
#pragma once

#include "platform/outside/singular/SingularSDK.h"
#include "platform/scene/Component.h"
#include "sdk/core/reporting/AnalyticsHelper.h"

namespace ombrelo {

/// Until it is started, its events are dropped.
class SingularWrapper final : public engine::Component {
public:
    using Text = const std::string&;

    /// The start hook: `Init` follows with the app configuration's key and secret.
    static void AddInitEvent();

    /// Without a key or a secret, all tracking stops.
    static void Init(Text key, Text secret);
    static bool is_initialized() { return s_initialized; }

    static void AppOpenEvent() { TrackEvent("app_open"); }
    static void FirstAppOpenEvent() { TrackEvent("first_open"); }
    static void TrackEvent(Text name, const engine::SingularSDK::Attributes& attributes = {});

    static void TrackAdImpressionEvent(Text network, Text adType, Text count);
    static void TrackAdImpressionMilestoneEvents(Text count);
    static void TrackAdFirst24hImpressions(int daysSinceInstall, Text count);

private:
    void OnFrame() override;

    static inline bool s_initialized = false;
    static inline bool s_firstOpenTracked = false;

    double m_firstOpenTimeout = 5;  // seconds of game time
};

class SingularAdTracking final : public IOnTrackAdImpressionEvent, public IOnTrackAdDayImpressionEvents {
public:
    using Text = const std::string&;

    /// The start hook.
    static void Init();

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::singular; }

    /// The revenue goes to the SDK even if that was never started.
    void TrackAdImpressionEvent(Text network, Text adType, Text count, Text keyword,
                                const std::optional<ImpressionData>& impression) override;
    void TrackAdDayImpressionEvents(int daysSinceInstall, Text, Text, Text count) override {
        SingularWrapper::TrackAdFirst24hImpressions(daysSinceInstall, count);
    }
};

}  // namespace ombrelo
