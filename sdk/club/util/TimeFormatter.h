/// Short texts for spans of time, such as "3h 15m".
#pragma once

#include <chrono>
#include <string>

namespace ombrelo {

class TimeFormatter {
public:
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// Whether the minutes or the seconds of the two differ.
    static bool ShouldUpdateTimeString(TimeSpan previous, TimeSpan current);

    /// The largest unit that it has, and the next one unless that is 0.
    static std::string FormatTimespanToString(TimeSpan span);
};

}  // namespace ombrelo
