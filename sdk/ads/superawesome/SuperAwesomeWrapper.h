/// The connector to the SuperAwesome network: interstitials and rewarded videos. A unit's key lists placement ids,
/// parted by ";".
#pragma once

#include "platform/outside/superawesome/AwesomeAds.h"
#include "sdk/ads/network/NetworkConnector.h"

namespace ombrelo {

class SuperAwesomeWrapper final : public NetworkConnector {
public:
    SuperAwesomeWrapper()
        : NetworkConnector(SERVICE_SUPER_AWESOME,
                           {SDKDebug::ServiceName::SuperAwesome, "SuperAwesome", "SuperAwesome", "SuperAwesome:"}) {}

    void SetData(const AppConfigAdNetwork& data) override;

    /// Stays disabled without a key, although the SDK is not given it.
    void Init() override;

private:
    /// An entry that is no number is 0.
    static std::vector<int> PlacementsOf(const AdData& ad);

    bool Load(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool Show(AdData& ad) override;

    void OnEvent(std::string_view type, int placementId, engine::SAEvent event);
    void TrackShow(std::string_view type);
    void TrackInterstitialImpression(int trackers) const;
    void ReportPlacementLoad(int placementId, const std::string& failureReason = {}) const;

    std::string m_appKey;
};

}  // namespace ombrelo
