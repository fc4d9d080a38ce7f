/*
 * Turns a record into the JSON text that is posted, and numbers into text without an exponent.
 * ToJson opens the object and passes each field to a PairWriter, whose overloads reduce numbers,
 * optional values and nested parameters to pairs of strings. The record must be filled in before
 * that, as nothing here checks it.
 */
#include "sdk/analytics/pulse/VexaPulseEvent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int MAX_DECIMALS = 20;
constexpr std::size_t USUAL_RECORD_BYTES = 256;

// Indexed by the number of the SendResult, so the order must be that of the enum. A number past
// the end makes `at` throw.
constexpr std::array RESULT_NAMES{
    "Success",
    "SuccessTrimmed",
    "FailedSessionTooLong",
    "FailedEventTypeDisabled",
    "FailedEventConfigDoesNotExist",
    "FailedEventDisabled",
    "FailedEventPercentage",
    "FailedEventTrackLimitsReached",
    "FailedThrottleLimitsReached",
    "FailedParameterCountExceeded",
};

/// Appends the pairs of a JSON object whose "{" is already there.
struct PairWriter {
    std::string& json;

    void Key(std::string_view key) const {
        // Only the first pair follows a "{". A finished value ends in a quote or a "}", so this
        // test needs no separate flag.
        if (json.back() != '{') json += ',';
        json += Json(key).Dump();
        json += ':';
    }

    void operator()(std::string_view key, const std::string& text) const {
        Key(key);
        json += Json(text).Dump();
    }

    void operator()(std::string_view key, std::int64_t number) const { (*this)(key, std::to_string(number)); }

    void operator()(std::string_view key, const EventParameters& parameters) const {
        Key(key);
        json += '{';
        // The names go through the overload for optional values, which drops those without one.
        for (const auto& [name, value] : parameters) (*this)(name, value);
        json += '}';
    }

    template <class T>
    void operator()(std::string_view key, const std::optional<T>& value) const {
        if (value) (*this)(key, *value);
    }
};

}  // namespace

std::string_view NameOf(SendResult result) {
    return RESULT_NAMES.at(std::size_t(result));
}

std::string DecimalText(double value) {
    // Zero has no logarithm to count digits with, so it leaves here, as do values too small to be
    // normal, infinities and NaN.
    if (!std::isnormal(value)) return std::isfinite(value) ? "0" : fmt::format("{}", value);
    const int wholeDigits = int(std::floor(std::log10(std::abs(value)))) + 1;
    // 1234.5 has 4 whole digits and so gets 11 decimals, which are cut back to "1234.5" below.
    // 0.05 counts as -1 whole digits and gets 16.
    const int decimals = std::clamp(SIGNIFICANT_DIGITS - wholeDigits, 0, MAX_DECIMALS);
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without decimals the zeros belong to the number: 1e15 would shrink to "1".
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

const std::string& VexaPulseEvent::ToJson() const {
    // Shared by all records, so that its memory is reused from one call to the next.
    static std::string json;
    json.reserve(USUAL_RECORD_BYTES);
    json = '{';
    const PairWriter write{json};
    write("t", timeStamp);
    write("uid", userID);
    write("sn", sessionNumber);
    write("aid", appID);
    write("av", appVersionCode);
    write("ev", eventName);
    write("c", country);
    write("p", platform);
    write("vpmaj", majorVersion);
    write("vpmin", minorVersion);
    write("istn", installSourceName);
    write("istm", installSourceMedium);
    write("ists", installSourceSource);
    write("abid", abTestId);
    write("abv", abTestVariantId);
    write("ep", eventParameters);
    write("up", userParameters);
    return json += '}';
}

void VexaPulseEvent::InvokeResultAction(SendResult result) const {
    if (sendResultAction) Guarded([&] { sendResultAction(result); });
}

}  // namespace ombrelo
