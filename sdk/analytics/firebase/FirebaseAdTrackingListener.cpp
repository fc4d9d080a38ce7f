/*
 * Passes ad impressions on to Firebase. `Init` registers one listener for both kinds of event that
 * `AnalyticsHelper` hands out. Each impression goes to `FirebaseWrapper`, and one that carries
 * revenue data is also logged straight to Firebase, with its currency checked against a fixed
 * list.
 */
#include "sdk/analytics/firebase/FirebaseAdTrackingListener.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "sdk/core/reporting/FirebaseWrapper.h"

namespace ombrelo {

using namespace engine;

namespace {

// Compared with a code already in capitals, so entries must be in capitals too. The search runs
// through the whole list, so their order does not matter.
constexpr std::string_view ACCEPTED_CURRENCIES[] = {
    "AED", "ANG", "ARS", "AUD", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BND", "BOB", "BRL", "BWP",
    "CAD", "CHF", "CLP", "CNY", "COP", "CZK", "DKK", "DOP", "DZD", "EGP", "EUR", "FJD", "GBP", "GHS",
    "GTQ", "HKD", "HNL", "HRK", "HUF", "IDR", "ILS", "INR", "ISK", "JMD", "JOD", "JPY", "KES", "KRW",
    "KWD", "KYD", "KZT", "LBP", "LKR", "LTL", "MAD", "MDL", "MKD", "MMK", "MRO", "MUR", "MVR", "MXN",
    "MYR", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG",
    "QAR", "RON", "RSD", "RUB", "SAR", "SCR", "SEK", "SGD", "SLL", "SRD", "THB", "TND", "TRY", "TTD",
    "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VND", "XAF", "XOF", "YER", "ZAR", "ZMW",
};

}  // namespace

void FirebaseAdTrackingListener::Init() {
    // Both lists share this one object, and their shared pointers keep it alive.
    const auto listener = std::make_shared<FirebaseAdTrackingListener>();
    AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(listener);
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(listener);
}

std::string FirebaseAdTrackingListener::GetFirebaseCurrency(std::string_view code) {
    const std::string currency = ToUpper(code);
    // "eur" gives "EUR", while an unlisted or empty code gives "USD".
    return std::ranges::count(ACCEPTED_CURRENCIES, currency) > 0 ? currency : "USD";
}

void FirebaseAdTrackingListener::TrackAdImpressionEvent(Text network, Text adType, Text count, Text,
                                                        const std::optional<ImpressionData>& impression) {
    FirebaseWrapper::TrackAdImpressionEvent(network, adType, count, impression);
    // Without impression data there is no revenue to log, but the wrapper above has already
    // counted the ad.
    if (!impression) return;
    Firebase::instance->LogEvent("ad_impression", {{"ad_platform", impression->ad_platform},
                                                   {"ad_source", impression->ad_source},
                                                   {"ad_unit_name", impression->ad_unit_name},
                                                   {"ad_format", impression->ad_format},
                                                   {"currency", GetFirebaseCurrency(impression->currency)},
                                                   {"value", impression->value}});
}

void FirebaseAdTrackingListener::TrackAdDayImpressionEvents(int daysSinceInstall, Text, Text, Text count) {
    // The day goes out as text in the first event and as a number in the second; network and ad
    // type are not used here.
    FirebaseWrapper::TrackAdImpressionDay(std::to_string(daysSinceInstall));
    FirebaseWrapper::TrackAdFirst24hImpressions(daysSinceInstall, count);
}

}  // namespace ombrelo
