/// Tells Firebase Analytics of each ad and its revenue.
#pragma once

#include <string_view>

#include "sdk/core/reporting/AnalyticsHelper.h"

namespace ombrelo {

class FirebaseAdTrackingListener final : public IOnTrackAdImpressionEvent, public IOnTrackAdDayImpressionEvents {
public:
    using Text = const std::string&;

    /// The start hook.
    static void Init();

    /// The code in capitals if Firebase accepts that currency, else "USD".
    static std::string GetFirebaseCurrency(std::string_view code);

    AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::firebase; }

    /// The revenue does not wait for `FirebaseWrapper` to be initialised.
    void TrackAdImpressionEvent(Text network, Text adType, Text count, Text keyword,
                                const std::optional<ImpressionData>& impression) override;
    void TrackAdDayImpressionEvents(int daysSinceInstall, Text network, Text adType, Text count) override;
};

}  // namespace ombrelo
