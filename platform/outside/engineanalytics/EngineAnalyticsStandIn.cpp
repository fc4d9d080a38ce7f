#include "platform/outside/engineanalytics/EngineAnalyticsStandIn.h"

namespace engine {

std::shared_ptr<EngineAnalytics> EngineAnalytics::instance = std::make_shared<EngineAnalyticsStandIn>();

void EngineAnalyticsStandIn::CustomEvent(const std::string& name, const Values& values) {
    if (events.size() == MAX_EVENTS) events.pop_front();
    events.emplace_back(name, values);
}

}  // namespace engine
