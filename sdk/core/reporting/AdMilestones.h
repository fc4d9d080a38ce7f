/// The counts of finished ads that the outside analytics hear of by an event of their own.
#pragma once

#include <optional>
#include <string>

namespace ombrelo {

/// The event's name, if `count` is a milestone. Both throw `std::invalid_argument` for what is no whole number.
std::optional<std::string> AdMilestoneEvent(const std::string& count);
std::optional<std::string> FirstDayAdMilestoneEvent(int days_since_install, const std::string& count);

}  // namespace ombrelo
