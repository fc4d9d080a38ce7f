/// Stands in for the engine's analytics service: it records its calls and sends nothing.
#pragma once

#include <deque>

#include "platform/outside/engineanalytics/EngineAnalytics.h"

namespace engine {

class EngineAnalyticsStandIn : public EngineAnalytics {
public:
    static constexpr std::size_t MAX_EVENTS = 100;

    /// The installed one; throws if that is no stand-in.
    static EngineAnalyticsStandIn& Installed() { return dynamic_cast<EngineAnalyticsStandIn&>(*instance); }

    bool servicesInitialized = true;  // they start with the engine
    Consents requiredConsents;
    std::exception_ptr consentCheckError;

    std::map<std::string, bool> consentAnswers;
    std::deque<std::pair<std::string, Values>> events;  // the newest `MAX_EVENTS`, oldest first

    bool AreServicesInitialized() const override { return servicesInitialized; }
    Future<> InitializeServices() override;
    Future<Consents> CheckForRequiredConsents() override;
    void ProvideOptInConsent(const std::string& identifier, bool granted) override {
        consentAnswers[identifier] = granted;
    }
    void CustomEvent(const std::string& name, const Values& values) override;
};

}  // namespace engine
