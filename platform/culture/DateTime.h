/// A date and a time of day, as the device's calendar and clock show them.
#pragma once

#include <compare>

namespace engine {

struct DateTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// As of this frame.
    static DateTime Now();
    static DateTime FromUnixTime(double seconds);

    double ToUnixTime() const;

    /// Whether the calendar has such a day.
    bool IsValidDate() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
