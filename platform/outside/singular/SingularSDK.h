/// The calls that we make into the Singular attribution SDK. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What one impression has earned.
struct SingularAdData {
    std::string platform;
    std::string currency;
    double revenue = 0;

    std::optional<std::string> adUnitId;
    std::optional<std::string> adUnitName;
    std::optional<std::string> impressionId;
    std::optional<std::string> networkName;
    std::optional<std::string> adPlacementName;
    std::optional<std::string> adType;

    bool operator==(const SingularAdData&) const = default;
};

class SingularSDK {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// The stand-in, until a port installs the real one; empty where there is none.
    static std::shared_ptr<SingularSDK> instance;

    /// To be set before `InitializeSingularSDK`.
    int sessionTimeoutSec = 0;
    std::string SingularAPIKey;
    std::string SingularAPISecret;

    virtual ~SingularSDK() = default;

    virtual void StopAllTracking() = 0;
    virtual bool IsAllTrackingStopped() const = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void LimitDataSharing(bool limit) = 0;
    virtual void TrackingUnder13() = 0;
    virtual void InitializeSingularSDK() = 0;
    virtual void Event(const std::string& name, const Attributes& attributes) = 0;
    virtual void AdRevenue(const SingularAdData& data) = 0;

    /// Ties the device's records to an account of the studio's own, until it is unset.
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void UnsetCustomUserId() = 0;
};

}  // namespace engine
