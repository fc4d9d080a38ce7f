/// Where the ad connectors meet the analytics trackers: each shown ad is passed on to those that have registered.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/reporting/ImpressionData.h"

namespace ombrelo {

class IOnTrackAdImpressionEvent;
class IOnTrackAdDayImpressionEvents;

class AnalyticsHelper {
public:
    using Text = const std::string&;

    /// Flags: a mask of them is an int.
    enum Trackers { firebase = 1, singular = 2, vexapulse = 4 };
    static constexpr int ALL_TRACKERS = firebase | singular | vexapulse;

    static constexpr const char* TOTAL_ADS_SHOWED_SAVE_KEY = "total_ads_finished";

    /// The trackers' start hooks append to these.
    static inline std::vector<std::shared_ptr<IOnTrackAdImpressionEvent>> onTrackAdImpressionEvents;
    static inline std::vector<std::shared_ptr<IOnTrackAdDayImpressionEvents>> onTrackAdDayImpressionEvents;

    static void IncreaseAdImpressionCounter();

    /// Passes on a "show" of anything but a "panel", if its location has a keyword. A tracker that throws ends the
    /// round in silence.
    static void TrackAdImpressions(Text ad_network_title, Text ad_event_type,
                                   const std::optional<std::string>& location_keyword, Text ad_type,
                                   const std::optional<ImpressionData>& impression_data, int trackers);

    static void TrackAdImpressionEvent(Text ad_network_title, Text ad_type, Text ad_impression_count, Text keyword,
                                       int trackers, const std::optional<ImpressionData>& impression_data);
    static void TrackAdDayImpressionEvents(Text ad_network_title, Text ad_type, Text ad_impression_count, int trackers);

    /// These two throw `std::invalid_argument` for a link that is no absolute URI.
    static void AppendAdSourceParameterToURL(std::string& url, const std::optional<ImpressionData>& impression_data);
    static std::string GetStartOfQueryParameter(Text url);
};

class IOnTrackAdImpressionEvent {
public:
    virtual ~IOnTrackAdImpressionEvent() = default;

    virtual AnalyticsHelper::Trackers GetTracker() const = 0;
    virtual void TrackAdImpressionEvent(const std::string& ad_network_title, const std::string& ad_type,
                                        const std::string& ad_impression_count, const std::string& keyword,
                                        const std::optional<ImpressionData>& impression_data) = 0;
};

class IOnTrackAdDayImpressionEvents {
public:
    virtual ~IOnTrackAdDayImpressionEvents() = default;

    virtual AnalyticsHelper::Trackers GetTracker() const = 0;
    virtual void TrackAdDayImpressionEvents(int days_since_install, const std::string& ad_network_title,
                                            const std::string& ad_type, const std::string& ad_impression_count) = 0;
};

}  // namespace ombrelo
