/// The connector to the studio's own ads: interstitials, both kinds of video, playables and the panel.
#pragma once

#include "sdk/ads/network/NetworkConnector.h"
#include "sdk/ads/vexa/ConversionModel.h"
#include "sdk/ads/vexa/VexaAdsEvent.h"

namespace ombrelo {

class VexaAdsWrapper final : public NetworkConnector {
public:
    static inline engine::Event<const std::optional<ConversionModel>&> ConversionModelUpdatedEvent;

    VexaAdsWrapper();

    void Init() override;
    void HidePanelAd(bool show_animation) override;

private:
    bool Load(AdData& ad, const std::optional<AdPreferences>& preferences) override;
    bool Show(AdData& ad) override;

    void OnAdReport(const VexaAdsEvent& event);
    void OnError(std::string_view type, const std::string& message);
    void OnConversionModelUpdate();
};

}  // namespace ombrelo
