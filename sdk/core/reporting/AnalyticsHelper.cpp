#include "sdk/core/reporting/AnalyticsHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/Time.h"
#include "platform/net/Url.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr double SECONDS_PER_DAY = 86'400;

}  // namespace

void AnalyticsHelper::IncreaseAdImpressionCounter() {
    const int count = SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY);
    if (count < std::numeric_limits<int>::max()) SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, count + 1);
}

void AnalyticsHelper::TrackAdImpressions(Text ad_network_title, Text ad_event_type,
                                         const std::optional<std::string>& location_keyword, Text ad_type,
                                         const std::optional<ImpressionData>& impression_data, int trackers) {
    if (ad_type == "panel" || ad_event_type != "show" || !location_keyword) return;
    const std::string count = std::to_string(SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY));
    try {
        TrackAdImpressionEvent(ad_network_title, ad_type, count, *location_keyword, trackers, impression_data);
        TrackAdDayImpressionEvents(ad_network_title, ad_type, count, trackers);
    } catch (const std::exception&) {
        // Counting an ad must never get in the way of showing it.
    }
}

void AnalyticsHelper::TrackAdImpressionEvent(Text ad_network_title, Text ad_type, Text ad_impression_count,
                                             Text keyword, int trackers,
                                             const std::optional<ImpressionData>& impression_data) {
    for (const auto& tracker : onTrackAdImpressionEvents) {
        if ((tracker->GetTracker() & trackers) == 0) continue;
        tracker->TrackAdImpressionEvent(ad_network_title, ad_type, ad_impression_count, keyword, impression_data);
    }
}

void AnalyticsHelper::TrackAdDayImpressionEvents(Text ad_network_title, Text ad_type, Text ad_impression_count,
                                                 int trackers) {
    if (!(SavedData::first_launch_timestamp > 0)) return;
    // A clock set back before the first launch counts no day, not even the first.
    const double sinceFirstLaunch = Time::UnixTime() - SavedData::first_launch_timestamp;
    if (sinceFirstLaunch < 0) return;
    const double days = std::trunc(sinceFirstLaunch / SECONDS_PER_DAY);
    for (const auto& tracker : onTrackAdDayImpressionEvents) {
        if ((tracker->GetTracker() & trackers) == 0) continue;
        tracker->TrackAdDayImpressionEvents(int(days), ad_network_title, ad_type, ad_impression_count);
    }
}

void AnalyticsHelper::AppendAdSourceParameterToURL(std::string& url,
                                                   const std::optional<ImpressionData>& impression_data) {
    if (!impression_data || url.empty()) return;
    const std::string& source = impression_data->ad_source;
    url += GetStartOfQueryParameter(url) + "ad_source=" + (source.empty() ? "unknown" : EscapeUrl(source));
}

std::string AnalyticsHelper::GetStartOfQueryParameter(Text url) {
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed) throw std::invalid_argument("Not an absolute URI: " + url);
    if (!parsed->query) return "?";
    return parsed->query->empty() ? "" : "&";
}

}  // namespace ombrelo
