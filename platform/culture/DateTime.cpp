/*
 * Converts between Unix seconds and the device's local calendar through the C library, carrying
 * milliseconds separately because std::tm holds whole seconds.
 */
#include "platform/culture/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/base/Time.h"

namespace engine {

namespace {

constexpr int TM_FIRST_YEAR = 1900;
constexpr int FIND_OUT_SUMMER_TIME = -1;

}  // namespace

DateTime DateTime::Now() {
    return FromUnixTime(Time::UnixTime());
}

DateTime DateTime::FromUnixTime(double seconds) {
    // Rounds down, so that times before 1970 still get milliseconds from 0 up: -0.25 becomes
    // second -1 and 750 milliseconds.
    const auto whole = std::time_t(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return {.year = local.tm_year + TM_FIRST_YEAR,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = int((seconds - double(whole)) * 1000)};
}

double DateTime::ToUnixTime() const {
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - TM_FIRST_YEAR,
                  .tm_isdst = FIND_OUT_SUMMER_TIME};
    // The negative summer time flag makes mktime work out for itself whether summer time holds on
    // that date.
    return double(std::mktime(&local)) + millisecond / 1000.0;
}

bool DateTime::IsValidDate() const {
    return (std::chrono::year(year) / month / day).ok();
}

}  // namespace engine
