/*
 * Cuts a span into whole days, hours, minutes and seconds by integer division; both public
 * functions index the result through PartIndex, whose order must match the array in PartsOf.
 * Fractions of a second are dropped.
 */
#include "sdk/club/util/TimeFormatter.h"

#include <array>

#include <fmt/format.h>

namespace ombrelo {

namespace {

using namespace std::chrono_literals;

struct Part {
    std::int64_t count;
    char unit;

    bool operator==(const Part&) const = default;
};

enum PartIndex { Days, Hours, Minutes, WholeSeconds };

std::array<Part, 4> PartsOf(TimeFormatter::TimeSpan span) {
    return {{{span / 24h, 'd'}, {span % 24h / 1h, 'h'}, {span % 1h / 1min, 'm'}, {span % 1min / 1s, 's'}}};
}

}  // namespace

bool TimeFormatter::ShouldUpdateTimeString(TimeSpan previous, TimeSpan current) {
    const auto before = PartsOf(previous);
    const auto now = PartsOf(current);
    return before[Minutes] != now[Minutes] || before[WholeSeconds] != now[WholeSeconds];
}

std::string TimeFormatter::FormatTimespanToString(TimeSpan span) {
    const auto parts = PartsOf(span);
    const auto text = [&parts](std::size_t i) { return fmt::format("{}{}", parts[i].count, parts[i].unit); };
    // Stops at Minutes, so i + 1 reaches WholeSeconds at most. 3h 0m 20s gives "3h", 20s falls
    // through to "20s", and zero gives "0s".
    for (std::size_t i = Days; i < WholeSeconds; ++i) {
        if (parts[i].count > 0) return parts[i + 1].count > 0 ? text(i) + ' ' + text(i + 1) : text(i);
    }
    return text(WholeSeconds);
}

}  // namespace ombrelo
