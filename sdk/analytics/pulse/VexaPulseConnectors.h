/// Turn what the SDK's core reports into the analytics client's events.
#pragma once

#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/reporting/AnalyticsHelper.h"
#include "sdk/core/reporting/VexaPulseListener.h"

namespace ombrelo {

namespace vexa_pulse_package {

// Stands between the SDK's core and the static client, so that the core calls an interface and
// needs no knowledge of the client. It holds no state. Init fills a single slot, so a later
// listener would replace this one.
class BasePackageConnector final : public IVexaPulseBaseListener {
public:
    /// The start hook.
    static void Init() { VexaPulseListener::vexaPulseListener = std::make_shared<BasePackageConnector>(); }

    // The client reports the loading of its own configuration itself, which is why this interface
    // has no call for it.
    void TrackConfigLoaded(Text source, int loadTime) override { Client::TrackConfigLoaded(source, loadTime); }
    void TrackFPS(int seconds, int total, int minute) override { Client::TrackFPS(seconds, total, minute); }
    void TrackLocationFPS(Text source, int fps) override { Client::TrackLocationFPS(source, fps); }
    void TrackException(Text exception, Text scene) override { Client::TrackException(exception, scene); }
    void TrackANR() override { Client::TrackANR(); }
    // Not a plain forward, because the callback here takes a number and the client's takes a
    // SendResult.
    void TrackCustomEvent(Text eventName, Text category, Text action, Text label, std::optional<double> value,
                          OnSent actionOnSent) override;
    // An absent time is passed on as absent, and the client then measures it.
    void TrackPageView(Text label, std::optional<int> timeSpent) override { Client::TrackPageView(label, timeSpent); }
    void TrackAdLoaded(int loadTime, bool success, Text failReason, int attempt, Text network, Text format) override {
        Client::TrackAdLoaded(loadTime, success, failReason, attempt, network, format);
    }
    void TrackVexaclubConfigLoaded(Text url, int time) override { Client::TrackVexaclubConfigLoaded(url, time); }

private:
    using Client = VexaPulseWrapper;
};

}  // namespace vexa_pulse_package

// Unlike the connector above, this one joins a list: a second Init would add a second tracker
// beside the first.
class VexaPulseAdTracker final : public IOnTrackAdImpressionEvent {
public:
    using Text = const std::string&;

    /// The start hook.
    static void Init() { AnalyticsHelper::onTrackAdImpressionEvents.push_back(std::make_shared<VexaPulseAdTracker>()); }

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::vexapulse; }

    /// Reports the ads shown in this session, and not the count that it is given.
    void TrackAdImpressionEvent(Text network, Text adType, Text count, Text keyword,
                                const std::optional<ImpressionData>& impression) override;
};

}  // namespace ombrelo
