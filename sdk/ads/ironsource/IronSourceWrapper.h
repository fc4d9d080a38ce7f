/// The connector to the IronSource mediation: interstitials, rewarded videos and banners.
#pragma once

#include "platform/outside/ironsource/IronSource.h"
#include "platform/scene/Routine.h"
#include "sdk/ads/network/NetworkConnector.h"

namespace ombrelo {

class IronSourceWrapper final : public NetworkConnector {
public:
    /// The reward may be reported after the close: one frame more than this is waited for it.
    static constexpr int WAIT_ITERATION_LIMIT = 3;

    IronSourceWrapper()
        : NetworkConnector(SERVICE_IRONSOURCE, {SDKDebug::ServiceName::IronSourceMediation, "IronSource",
                                                "IronSource Mediation", "IronSource"}) {}

    void SetData(const AppConfigAdNetwork& data) override;

    /// Stays disabled without a key.
    void Init() override;

    void OnApplicationPause(bool paused) override;
    void HideBannerAd() override;
    void Update() override;

private:
    static void ApplyPrivacySettings();
    static void UpdateUserSegment();
    static bool IsReady(std::string_view type);

    bool Load(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool LoadBanner(AdData& ad, const AdPreferences& preferences);
    bool Show(AdData& ad) override;

    // In IronSourceEvents.cpp
    void OnAdEvent(engine::IronSourceEvent event, const engine::IronSourceError& error);
    void OnImpression(const engine::IronSourceImpressionData& record);
    engine::Routine TrackShowUnlessRecorded(std::string_view type);
    void EndShow(std::string_view type);
    void EmptyIfWithdrawn(std::string_view type);

    std::string m_appKey;
    bool m_waitForReward = false;
    int m_iterationCount = 0;
    std::string m_lastShownAdType;
    bool m_impressionRecorded = false;  // since the last show began
    std::optional<ImpressionData> m_currentImpressionData;
};

}  // namespace ombrelo
