/*
 * Starts the engine's analytics service and holds custom events back until that is done. Init goes
 * through service start, consents and the resolving of m_initialized in that order;
 * TrackCustomEvent hangs each event on that future.
 */
#include "sdk/analytics/stagio/StagioAnalyticsWrapper.h"

#include "platform/base/JsonRecord.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* REFUSED_CONSENT = "PIPL";
constexpr int INDENT = 2;

void Note(const std::string& text) {
    SDKDebug::Log(SDKDebug::ServiceName::StagioAnalytics, "[StagioAnalytics] " + text);
}

void AnswerConsents(const EngineAnalytics::Consents& required) {
    std::string lines;
    for (const std::string& identifier : required) lines += identifier + '\n';
    Note("Required Consents:\n" + lines);
    for (const std::string& identifier : required) {
        // Other identifiers are logged above but get no answer here.
        if (identifier == REFUSED_CONSENT) EngineAnalytics::instance->ProvideOptInConsent(identifier, false);
    }
}

}  // namespace

StagioAnalyticsWrapper& StagioAnalyticsWrapper::instance() {
    static StagioAnalyticsWrapper wrapper;
    return wrapper;
}

Routine StagioAnalyticsWrapper::Init() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StagioAnalytics);
    if (!EngineAnalytics::instance->AreServicesInitialized()) co_await EngineAnalytics::instance->InitializeServices();
    try {
        AnswerConsents(co_await EngineAnalytics::instance->CheckForRequiredConsents());
    } catch (const ConsentCheckError& error) {
        // A failed consent check is only noted, so that m_initialized still resolves and the
        // waiting events are let go.
        Note(error.what());
    }
    Note("SDK Initialized");
    m_initialized.Resolve({});
}

void StagioAnalyticsWrapper::TrackCustomEvent(std::string name, EngineAnalytics::Values parameters) const {
    if (name.empty()) return;
    // The closure owns name and parameters, since it may run long after the caller has returned.
    m_initialized.Then([name = std::move(name), parameters = std::move(parameters)](Done) {
        Note("Tracking event: " + name + ", with parameters: \n " + ToJsonValue(parameters).Dump(INDENT));
        EngineAnalytics::instance->CustomEvent(name, parameters);
    });
}

}  // namespace ombrelo
