/// The last resort of every full-screen location: always loaded, never shown, it only logs that nothing else was.
#pragma once

#include "sdk/ads/AdService.h"

namespace ombrelo {

class NoFillWrapper final : public AdService {
public:
    static constexpr double EVENT_TIMEOUT = 10;  // seconds between two log lines
    static constexpr int MAX_EVENTS_PER_SESSION = 10;

    NoFillWrapper();

    bool ShowAd(AdData& ad) override;

private:
    double m_nextEventAvailableAt = 0;
    int m_eventsPerSession = 0;
};

}  // namespace ombrelo
