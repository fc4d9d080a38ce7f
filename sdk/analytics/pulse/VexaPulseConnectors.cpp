/*
 * Adapts the two calls that need more than forwarding: results become plain numbers, and an ad
 * impression takes the short or the full form, depending on whether its data is there.
 */
#include "sdk/analytics/pulse/VexaPulseConnectors.h"

#include "sdk/ads/AdServices.h"

namespace ombrelo {

void vexa_pulse_package::BasePackageConnector::TrackCustomEvent(Text eventName, Text category, Text action, Text label,
                                                                std::optional<double> value, OnSent actionOnSent) {
    // The lambda keeps its own copy of the callback, since a record may wait long after this call
    // returns.
    Client::TrackCustomEvent(eventName, category, action, label, value, [actionOnSent](SendResult result) {
        if (actionOnSent) actionOnSent(int(result));
    });
}

void VexaPulseAdTracker::TrackAdImpressionEvent(Text network, Text adType, Text, Text keyword,
                                                const std::optional<ImpressionData>& impression) {
    if (!impression) return VexaPulseWrapper::TrackAdImpression(network, adType, AdServices::total_shown, keyword);
    VexaPulseWrapper::TrackAdImpression(network, impression->ad_source, adType, AdServices::total_shown, keyword,
                                        impression->value, impression->currency);
}

}  // namespace ombrelo
