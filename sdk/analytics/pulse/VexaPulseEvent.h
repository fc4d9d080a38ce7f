/// One analytics record, and what may become of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

enum class EventType { defaultEvent = 0, customEvent = 1 };

/// The numbers are what a game's callback receives.
enum class SendResult {
    Success = 0,  // handed to the transport, whatever becomes of it there
    SuccessTrimmed = 1,
    FailedSessionTooLong = 2,
    FailedEventTypeDisabled = 3,
    FailedEventConfigDoesNotExist = 4,
    FailedEventDisabled = 5,
    FailedEventPercentage = 6,
    FailedEventTrackLimitsReached = 7,
    FailedThrottleLimitsReached = 8,
    FailedParameterCountExceeded = 9,
};

std::string_view NameOf(SendResult result);

/// In the order of writing. A pair without a value is not written, but counts against a rule's limit.
using EventParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// With a point and no exponent, to 15 digits and at most 20 decimals, with no zeros at the end: "1.5", "2".
std::string DecimalText(double value);

struct VexaPulseEvent {
    using OnResult = std::function<void(SendResult)>;

    // Known when it is submitted
    std::string eventName;
    std::optional<EventParameters> eventParameters;
    EventType eventType = EventType::defaultEvent;
    float realtimeSinceStartup = 0;  // client seconds
    OnResult sendResultAction;
    bool isTrimmed = false;

    // Filled in just before it is sent
    std::string timeStamp;  // milliseconds
    std::int64_t userID = 0;
    std::string sessionNumber;
    std::string appID;
    int appVersionCode = 0;
    std::string country;
    int platform = 0;
    int majorVersion = 0;
    int minorVersion = 0;
    std::optional<std::string> installSourceName;
    std::optional<std::string> installSourceMedium;
    std::optional<std::string> installSourceSource;
    std::optional<int> abTestId;
    std::optional<int> abTestVariantId;
    std::optional<EventParameters> userParameters;

    /// Every value is a string, numbers included. It is good until the next call on any record.
    const std::string& ToJson() const;

    /// What the callback throws is logged.
    void InvokeResultAction(SendResult result) const;
};

}  // namespace ombrelo
