/// Stands in for the Singular SDK: it records its calls and sends nothing.
#pragma once

#include <deque>

#include "platform/outside/singular/SingularSDK.h"

namespace engine {

class SingularStandIn : public SingularSDK {
public:
    static constexpr std::size_t MAX_RECORDS = 2000;

    /// The installed one; throws if that is no stand-in.
    static SingularStandIn& Installed() { return dynamic_cast<SingularStandIn&>(*instance); }

    bool trackingStopped = false;

    /// Whether it was initialised, and had been told beforehand that the player is a child whose data is not shared.
    bool initialized = false;
    bool initializedForChildren = false;

    /// The newest `MAX_RECORDS` of each, oldest first.
    std::deque<std::pair<std::string, Attributes>> events;
    std::deque<SingularAdData> revenues;

    std::optional<std::string> customUserId;

    void StopAllTracking() override { trackingStopped = true; }
    bool IsAllTrackingStopped() const override { return trackingStopped; }
    void ResumeAllTracking() override { trackingStopped = false; }
    void LimitDataSharing(bool limit) override { m_sharingLimited = limit; }
    void TrackingUnder13() override { m_under13 = true; }
    void InitializeSingularSDK() override;
    void Event(const std::string& name, const Attributes& attributes) override;
    void AdRevenue(const SingularAdData& data) override;
    void SetCustomUserId(const std::string& id) override { customUserId = id; }
    void UnsetCustomUserId() override { customUserId.reset(); }

private:
    bool m_sharingLimited = false;
    bool m_under13 = false;
};

}  // namespace engine
