/// The studio's analytics client. It downloads a rule for each event, and posts the events that pass them. Events may
/// be submitted at any time, and wait in memory until it is initialised. Main thread only.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Routine.h"
#include "sdk/analytics/pulse/VexaPulseConfig.h"
#include "sdk/core/native/InstallRefererData.h"

namespace ombrelo {

/// There is one client in the process. Its component, which wakes after the SDK's root, starts it and watches the
/// session.
class VexaPulseWrapper final : public engine::Component {
public:
    using Text = const std::string&;

    static constexpr const char* USER_ID_KEY = "vexa_pulse_pseudo_id_long";
    static constexpr const char* PERCENTAGE_KEY = "vexa_pulse_percentage";

    // Characters
    static constexpr std::size_t EVENT_FIELDS_LENGTH_LIMIT = 80;
    static constexpr int STACK_TRACE_LENGTH_LIMIT = 128;

    /// Of more records, exceptions or batches that wait, the oldest are dropped.
    static constexpr std::size_t MAX_WAITING = 1000;

    static inline engine::Ref<VexaPulseWrapper> instance;
    static inline engine::Event<> onInitialized;

    /// Added to every record.
    static inline std::optional<EventParameters> userParameters;

    // Start-up

    /// The start hook: from now on exceptions and stalls become events.
    static void OnGameOpened();

    /// Tries once.
    static void LoadConfig(Text url);

    /// Only the first valid one counts. The client is initialised once the A/B draw and the referrer are known too.
    static void OnConfigLoaded(VexaPulseConfig config);

    static bool IsInitialized() { return s_initialized; }

    /// Null until one is applied.
    static VexaPulseConfig* Config() { return s_config ? &*s_config : nullptr; }
    static EventConfig* GetConfigForEvent(std::string_view eventName);

    /// Real seconds since the configuration was taken into use, and before that since the process began.
    static float ClientSeconds();

    /// These two draw and save their value if there is none yet.
    static std::int64_t GetUserPseudoId();
    static double GetUserEventsPercentage();

    /// The install sends the events whose rule has a greater share than this, from 0 to 1.
    static void SetUserEventsPercentage(double value);
    static std::string UserPercentageString() { return DecimalText(GetUserEventsPercentage()); }

    /// "1.2.3" gives 1002003, a number over a million itself, and anything else 0.
    static int GetVersionCode(std::string_view version);

    // Events. Load times are milliseconds.

    static void TrackFirstOpen() { TryTrackEvent("first_open"); }
    static void TrackAppOpen() { TryTrackEvent("app_open"); }
    static void TrackSessionStart() { TryTrackEvent("session_start"); }
    static void TrackANR() { TryTrackEvent("anr"); }
    static void TrackGameplayTime(double totalPlayTime, double sessionTime);
    static void TrackException(Text exception, Text scene);
    static void TrackConfigLoaded(Text source, int loadTime) { TrackDownload("app_config", source, loadTime); }
    static void TrackVexaclubConfigLoaded(Text url, int time) { TrackDownload("vexaclub_config", url, time); }
    static void TrackVexapulseConfigLoaded(Text url, int time) { TrackDownload("vexapulse_config", url, time); }
    static void TrackFPS(int seconds, int totalFps, int minuteFps);
    static void TrackLocationFPS(Text location, int fps);

    /// Without a time, it is the whole seconds since the last page view that had none.
    static void TrackPageView(Text label, std::optional<int> timeSpent = {});
    static void TrackAdLoaded(int loadTime, bool success, Text failReason, int attempt, Text network, Text format);
    static void TrackAdImpression(Text network, Text adType, int impressions, Text location);
    static void TrackAdImpression(Text network, Text adSource, Text adType, int impressions, Text location,
                                  double revenue, Text currency);
    static void TrackCustomEvent(Text eventName, Text category, Text action, Text label,
                                 std::optional<double> value = {}, VexaPulseEvent::OnResult onResult = {});

    /// The one entry of every event. A record that had to wait hears only of a refusal.
    static void TryTrackEvent(Text eventName, std::optional<EventParameters> parameters = {},
                              EventType type = EventType::defaultEvent, VexaPulseEvent::OnResult onResult = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    /// Gives the sends under way, such as the play time of a pause that closes the game, a short time to arrive.
    void OnQuit() override;

    static void RequestInstallSource();
    static engine::Routine Initialize();

    static void HandleLog(engine::LogType type, Text message);
    static void TrackDownload(Text eventName, Text source, int time);
    static void AddEventParameter(Text eventName, EventParameters& parameters, Text key, Text value);

    /// The gate. It counts a record that passes, and tells one that does not why.
    static bool CanSendEvent(const VexaPulseEvent& event);
    static void SendEvent(VexaPulseEvent event);
    static void TrySendCachedEvents();
    static void PopulateEvent(VexaPulseEvent& event);
    static std::string GeneratePostParam(const std::deque<VexaPulseEvent>& events);
    static void RequestAsync(std::string body);
    static void PostWaitingBatches();
    static bool IsSending() { return s_postsUnderWay > 0 || !s_waitingBatches.empty(); }

    static void LogInfo(Text text);
    static void LogError(Text text);
    static void LogRequest(Text text);

    /// As much of a server's answer as is worth keeping in the log.
    static std::string Excerpt(std::string_view answer);

    template <class T>
    static void KeepWaiting(std::deque<T>& queue, T item) {
        if (queue.size() == MAX_WAITING) queue.pop_front();
        queue.push_back(std::move(item));
    }

    static inline std::optional<VexaPulseConfig> s_config;
    static inline bool s_initialized = false;
    static inline std::int64_t s_userID = 0;
    static inline double s_userEventsPercentage = 0;
    static inline std::optional<int> s_abTestId;
    static inline std::optional<int> s_abTestVariantId;
    static inline int s_appVersion = 0;
    static inline InstallRefererData s_installSource;
    static inline bool s_installSourceLoaded = false;

    static inline float s_realtimeOffset = 0;
    static inline double s_timer = 0;
    static inline float s_lastPageViewEventTime = 0;

    static inline std::deque<VexaPulseEvent> s_cachedEvents;
    static inline std::deque<std::string> s_waitingExceptions;
    static inline std::deque<std::string> s_waitingBatches;
    static inline int s_postsUnderWay = 0;

    int m_clickCount = 0;
    bool m_sessionStartTracked = false;
};

}  // namespace ombrelo
