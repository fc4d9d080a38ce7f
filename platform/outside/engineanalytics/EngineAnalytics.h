/// The calls that we make into the engine's analytics service. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Future.h"
#include "platform/base/Json.h"

namespace engine {

struct ConsentCheckError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class EngineAnalytics {
public:
    using Values = std::map<std::string, Json>;
    using Consents = std::vector<std::string>;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<EngineAnalytics> instance;

    virtual ~EngineAnalytics() = default;

    virtual bool AreServicesInitialized() const = 0;
    virtual Future<> InitializeServices() = 0;

    /// The identifiers of the consents that the player's country asks for. May fail with `ConsentCheckError`.
    virtual Future<Consents> CheckForRequiredConsents() = 0;
    virtual void ProvideOptInConsent(const std::string& identifier, bool granted) = 0;

    virtual void CustomEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace engine
