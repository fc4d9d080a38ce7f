/// What the SDK asks about the application and the device, and its defensive conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/DateTime.h"

namespace ombrelo {

class SystemUtils {
public:
    /// How far ahead a date may lie before it is taken for a mistake: seven days.
    static constexpr int MAX_DATE_DIFF_SECONDS = 604'800;

    /// The application's own when none is given; without a leading "air.".
    static std::string GetBundleID(std::string_view bundle_id = {});

    /// "en" for a language that the studio's services do not know.
    static std::string GetSystemLanguageISOCode();

    /// "1.2.3" gives 1002003; a text that is no version, or too long a one, gives -1.
    static int ConvertVersionStringToCode(std::string_view version);

    /// 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);

    /// Reads a date of any culture. One too far ahead is tried with its day and month swapped.
    static engine::DateTime DateTimeParse(std::string_view date_string,
                                          const engine::DateTime& default_date_time = engine::DateTime::Now());

    /// A text that gives the very same number back; empty for none.
    static std::string ConvertDoubleNullableToString(std::optional<double> value);
    static std::string ConvertIntegerNullableToString(std::optional<int> value);
    static double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
    static int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }
};

class PlatformUtils {
public:
    static std::string GetCurrentPlatformName();
};

/// As the SDK's log lines and console spell a flag.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace ombrelo
