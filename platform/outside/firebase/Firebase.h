/// The calls that we make into Firebase Analytics. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Future.h"

namespace engine {

class Firebase {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;

        bool operator==(const Parameter&) const = default;
    };
    using Parameters = std::vector<Parameter>;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<Firebase> instance;

    static std::string_view StatusName(DependencyStatus status) {
        return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
    }

    virtual ~Firebase() = default;

    virtual Future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
