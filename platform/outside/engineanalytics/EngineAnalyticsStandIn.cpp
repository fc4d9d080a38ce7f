/*
 * Answers analytics calls from public fields that its user can set beforehand. Both futures are
 * settled by a job posted to the main thread, so callers go through the asynchronous path.
 */
#include "platform/outside/engineanalytics/EngineAnalyticsStandIn.h"

#include "platform/base/MainThread.h"

namespace engine {

std::shared_ptr<EngineAnalytics> EngineAnalytics::instance = std::make_shared<EngineAnalyticsStandIn>();

Future<> EngineAnalyticsStandIn::InitializeServices() {
    servicesInitialized = true;
    Future<> answer;
    MainThread::Post([answer] { answer.Resolve({}); });
    return answer;
}

Future<EngineAnalytics::Consents> EngineAnalyticsStandIn::CheckForRequiredConsents() {
    Future<Consents> answer;
    // The consents and the error are copied now; changing the fields later does not affect this
    // answer. A set error wins over the consents.
    MainThread::Post([answer, consents = requiredConsents, error = consentCheckError] {
        error ? answer.Fail(error) : answer.Resolve(consents);
    });
    return answer;
}

void EngineAnalyticsStandIn::CustomEvent(const std::string& name, const Values& values) {
    if (events.size() == MAX_EVENTS) events.pop_front();
    events.emplace_back(name, values);
}

}  // namespace engine
