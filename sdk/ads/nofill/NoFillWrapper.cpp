/*
 * Turns down each show request, and logs some of them within a limit on pace and number.
 */
#include "sdk/ads/nofill/NoFillWrapper.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "sdk/ads/AdLocation.h"

namespace ombrelo {

NoFillWrapper::NoFillWrapper() : AdService(SERVICE_NO_FILL) {
    state = STATE_ENABLED;
    title = "NoFill";
}

bool NoFillWrapper::ShowAd(AdData& ad) {
    const double now = engine::Time::Realtime();
    // After a line at second 100, a request at 105 changes neither field, and the next line needs
    // a time past 110.
    if (now > m_nextEventAvailableAt && m_eventsPerSession < MAX_EVENTS_PER_SESSION) {
        engine::Log::Info("NoFillWrapper::ShowAd Tracking event No Fill for '{}' location",
                          ad.ad_location->keyword.keyword);
        m_nextEventAvailableAt = now + EVENT_TIMEOUT;
        ++m_eventsPerSession;
    }
    return false;
}

}  // namespace ombrelo
