/// Sends the ad-tracking pings.
#pragma once

#include <string>

namespace ombrelo {

class StatsTracker {
public:
    /// One GET, if the configuration enables tracking; the platform, bundle id and version are added where missing.
    static void CallUrl(std::string url);
};

}  // namespace ombrelo
