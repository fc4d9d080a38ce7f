/// The one call that we make into the engine's analytics service. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class EngineAnalytics {
public:
    using Values = std::map<std::string, int>;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<EngineAnalytics> instance;

    virtual ~EngineAnalytics() = default;

    virtual void CustomEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace engine
