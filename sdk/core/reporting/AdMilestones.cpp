#include "sdk/core/reporting/AdMilestones.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace ombrelo {

namespace {

constexpr int MILESTONES[] = {10, 20, 30, 40, 50};
constexpr int FIRST_DAY_MILESTONES[] = {2, 4, 6, 8, 10, 15, 20, 25};

std::optional<std::string> EventAt(std::span<const int> milestones, const char* prefix, const std::string& count) {
    const std::optional<int> number = engine::ParseNumber<int>(count);
    if (!number) throw std::invalid_argument("Not a whole number: " + count);
    if (std::ranges::count(milestones, *number) == 0) return std::nullopt;
    return prefix + count;
}

}  // namespace

std::optional<std::string> AdMilestoneEvent(const std::string& count) {
    return EventAt(MILESTONES, "ad_finished_", count);
}

std::optional<std::string> FirstDayAdMilestoneEvent(int days_since_install, const std::string& count) {
    return days_since_install > 0 ? std::nullopt : EventAt(FIRST_DAY_MILESTONES, "ad_finished_24h_", count);
}

}  // namespace ombrelo
