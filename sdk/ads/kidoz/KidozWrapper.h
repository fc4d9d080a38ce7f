/// The connector to the Kidoz network: interstitials and rewarded videos.
#pragma once

#include "platform/outside/kidoz/Kidoz.h"
#include "sdk/ads/network/NetworkConnector.h"

namespace ombrelo {

class KidozWrapper final : public NetworkConnector {
public:
    KidozWrapper() : NetworkConnector(SERVICE_KIDOZ, {SDKDebug::ServiceName::Kidoz, "Kidoz", "Kidoz", "Kidoz"}) {}

    void SetData(const AppConfigAdNetwork& data) override;

    /// Stays disabled without both keys.
    void Init() override;

private:
    bool Load(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool Show(AdData& ad) override;
    void OnEvent(engine::KidozEvent event);

    std::string m_devId;
    std::string m_token;
};

}  // namespace ombrelo
