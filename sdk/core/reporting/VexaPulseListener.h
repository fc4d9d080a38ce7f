/// Where the SDK and the game report to, whichever analytics client is there. With none, nothing happens or is kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ombrelo {

/// Times are in milliseconds.
class IVexaPulseBaseListener {
public:
    using Text = const std::string&;
    using OnSent = std::function<void(int)>;

    // A client must implement every method below, as all are pure virtual. The Text arguments are
    // references that need hold only for the call, so a client that sends later has to copy them.
    virtual ~IVexaPulseBaseListener() = default;

    /// `source` is the address that answered, "cached" or "embedded".
    virtual void TrackConfigLoaded(Text source, int loadTime) = 0;
    virtual void TrackFPS(int seconds, int fps_total, int fps_minute) = 0;
    virtual void TrackLocationFPS(Text source, int fps) = 0;
    virtual void TrackException(Text exception, Text scene) = 0;
    virtual void TrackANR() = 0;
    // An empty `value` means that none was given, which differs from 0. The callback may be empty
    // too, since VexaPulse::TrackEvent passes an empty one by default; calling an empty
    // std::function throws std::bad_function_call, so check it first.
    virtual void TrackCustomEvent(Text eventName, Text category, Text action, Text label, std::optional<double> value,
                                  OnSent actionOnSent) = 0;
    // `timeSpent` is empty when the caller has no time to give.
    virtual void TrackPageView(Text label, std::optional<int> timeSpent) = 0;

    /// `loadFailReason` is "nofill", "failedToLoad" or empty.
    virtual void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, Text loadFailReason, int loadAttempt,
                               Text adNetworkName, Text adFormat) = 0;
    virtual void TrackVexaclubConfigLoaded(Text url, int time) = 0;
};

// Static front to the one shared client: each Track method forwards its arguments unchanged if a
// client is set, so callers need no check of their own. A new method in the interface needs a
// forwarder here as well to be reachable this way.
class VexaPulseListener {
public:
    using Text = IVexaPulseBaseListener::Text;
    using OnSent = IVexaPulseBaseListener::OnSent;

    /// Filled by the analytics client's start hook.
    static inline std::shared_ptr<IVexaPulseBaseListener> vexaPulseListener;

    // Replaces the earlier client, which is destroyed if this was its last owner; a null pointer
    // switches the forwarding off. No lock guards the pointer, so set it on the thread that
    // reports.
    static void SetListener(std::shared_ptr<IVexaPulseBaseListener> listener) {
        vexaPulseListener = std::move(listener);
    }

    static void TrackConfigLoaded(Text source, int loadTime) {
        if (vexaPulseListener) vexaPulseListener->TrackConfigLoaded(source, loadTime);
    }
    static void TrackFPS(int seconds, int fps_total, int fps_minute) {
        if (vexaPulseListener) vexaPulseListener->TrackFPS(seconds, fps_total, fps_minute);
    }
    static void TrackLocationFPS(Text source, int fps) {
        if (vexaPulseListener) vexaPulseListener->TrackLocationFPS(source, fps);
    }
    static void TrackException(Text exception, Text scene) {
        if (vexaPulseListener) vexaPulseListener->TrackException(exception, scene);
    }
    static void TrackANR() {
        if (vexaPulseListener) vexaPulseListener->TrackANR();
    }
    static void TrackCustomEvent(Text eventName, Text category, Text action, Text label, std::optional<double> value,
                                 OnSent actionOnSent) {
        // Without a client the callback is dropped uncalled, so a caller must not wait for it.
        if (!vexaPulseListener) return;
        vexaPulseListener->TrackCustomEvent(eventName, category, action, label, value, std::move(actionOnSent));
    }
    static void TrackPageView(Text label, std::optional<int> timeSpent) {
        if (vexaPulseListener) vexaPulseListener->TrackPageView(label, timeSpent);
    }
    static void TrackAdLoaded(int adLoadTime, bool adLoadSuccess, Text loadFailReason, int loadAttempt,
                              Text adNetworkName, Text adFormat) {
        if (!vexaPulseListener) return;
        vexaPulseListener->TrackAdLoaded(adLoadTime, adLoadSuccess, loadFailReason, loadAttempt, adNetworkName,
                                         adFormat);
    }
    static void TrackVexaclubConfigLoaded(Text url, int time) {
        if (vexaPulseListener) vexaPulseListener->TrackVexaclubConfigLoaded(url, time);
    }
};

/// The entry for a game's own events.
class VexaPulse {
public:
    using Text = VexaPulseListener::Text;

    // TrackEvent("level", "play", "start", "3") leaves out the last two arguments, so the client
    // gets an empty value, not 0, and an empty callback.
    static void TrackEvent(Text eventName, Text category, Text action, Text label, std::optional<double> value = {},
                           VexaPulseListener::OnSent actionOnSent = {}) {
        VexaPulseListener::TrackCustomEvent(eventName, category, action, label, value, std::move(actionOnSent));
    }
    static void TrackPageView(Text label, std::optional<int> timeSpent = {}) {
        VexaPulseListener::TrackPageView(label, timeSpent);
    }
};

}  // namespace ombrelo
