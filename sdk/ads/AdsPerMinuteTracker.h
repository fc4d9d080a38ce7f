/// Reports how many ads a player had watched when their play time reached 30, 60, 120 and 300 minutes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

struct AdsPerMinuteTrackerData {
    bool enabled = false;
    int lastMinuteTracked = 0;

    // Of earlier runs
    int totalInterstitials = 0;
    int totalRewarded = 0;
    int totalPlayable = 0;

    // With this run's
    int CurrentIntersitials() const;
    int CurrentRewarded() const;
    int CurrentPlayables() const;

    /// Five integers joined by "|", such as "1|60|3|3|0".
    std::string ToText() const;
    static std::optional<AdsPerMinuteTrackerData> FromText(std::string_view text);
};

/// Tracks only those players whom it has seen from their first run.
class AdsPerMinuteTracker {
public:
    static constexpr char ADS_OVER_TIME_SAVEDATA_KEY[] = "AdsPerMinute";

    static bool IsEnabled() { return s_data && s_data->enabled; }

    /// Does nothing before the saved data is loaded; `Update` then makes up for it.
    static void Init();
    static void Update();
    static void OnApplicationQuit() { SaveData(); }
    static void SaveData();

private:
    static void TrySendAdsWatchedEventUnique(int minutes);

    static inline bool s_initialized = false;
    static inline std::optional<AdsPerMinuteTrackerData> s_data;
};

}  // namespace ombrelo
