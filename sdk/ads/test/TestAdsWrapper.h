/// The connector that testers get in place of real networks: every load succeeds, and its ad is a fake page.
#pragma once

#include "platform/scene/Routine.h"
#include "sdk/ads/AdService.h"

namespace ombrelo {

class TestAdsWrapper final : public AdService {
public:
    static constexpr float RandomLoadTime = 0.5f;  // seconds
    static constexpr int TRIES_LIMIT = 5;          // frames to wait for the show's location

    TestAdsWrapper();

    /// The entry with which a configuration asks for this service.
    static AppConfigAdNetwork GetAdnetworkParameters();

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool ShowAd(AdData& ad) override;
    void HidePanelAd(bool show_animation) override;

    /// The page does not pause the application, so the base's time-out would end every show.
    void Update() override;

private:
    engine::Routine FinishLoading(AdData* ad);
    void TryShowAd();

    bool m_tryShowAd = false;
    int m_triesCounter = 0;
};

}  // namespace ombrelo
