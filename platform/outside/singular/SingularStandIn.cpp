/*
 * Logs each event and each revenue and keeps them in two queues of limited length for later
 * reading.
 */
#include "platform/outside/singular/SingularStandIn.h"

#include "platform/base/Log.h"

namespace engine {

std::shared_ptr<SingularSDK> SingularSDK::instance = std::make_shared<SingularStandIn>();

void SingularStandIn::InitializeSingularSDK() {
    initialized = true;
    // Judged at this moment: limits set afterwards do not count until it is initialised again.
    initializedForChildren = m_sharingLimited && m_under13;
}

void SingularStandIn::Event(const std::string& name, const Attributes& attributes) {
    Log::Info("Singular stand-in: {}", name);
    // Makes room before adding: with 2000 held, the next one pushes out the oldest.
    if (events.size() == MAX_RECORDS) events.pop_front();
    events.emplace_back(name, attributes);
}

void SingularStandIn::AdRevenue(const SingularAdData& data) {
    Log::Info("Singular stand-in: revenue of {} {} from {}", data.revenue, data.currency, data.platform);
    if (revenues.size() == MAX_RECORDS) revenues.pop_front();
    revenues.push_back(data);
}

}  // namespace engine
