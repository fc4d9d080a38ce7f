/// Stands in for the IronSource SDK with the sample ad. It records how it was set up, and sends nothing.
#pragma once

#include "platform/base/Workers.h"
#include "platform/host/ads/SampleAd.h"
#include "platform/host/ads/SampleAdTile.h"
#include "platform/outside/ironsource/IronSource.h"

namespace engine {

// Each format has its own sample ad, so loading or showing one leaves the others as they are. The
// overrides here only record a call or pass it on with its `Format`; the shared work is in `Load`,
// `Show` and `Report`.
class IronSourceStandIn : public IronSource {
public:
    static constexpr const char* NETWORK = "IronSource";

    // Throws `std::bad_cast` if `Agent` holds another implementation.
    static IronSourceStandIn& Installed() { return dynamic_cast<IronSourceStandIn&>(*Agent); }

    /// In the order of the calls: "key=value" for metadata, "consent=true", "segment", "init", "validate", "suite".
    std::vector<std::string> setup;
    // The key last given to `init`; `setup` notes only that the call was made.
    std::string appKey;
    IronSourceSegment segment;

    void setImpressionListener(ImpressionListener listener) override { m_impressionListener = std::move(listener); }
    void setMetaData(const std::string& key, const std::string& value) override { setup.push_back(key + '=' + value); }
    // Goes through `setMetaData`, so in `setup` it looks the same as metadata with the key
    // "consent".
    void setConsent(bool consent) override { setMetaData("consent", consent ? "true" : "false"); }
    void setSegment(const IronSourceSegment& given) override;
    void init(const std::string& key) override;
    void validateIntegration() override { setup.emplace_back("validate"); }
    void launchTestSuite() override { setup.emplace_back("suite"); }
    void notifyPause(bool) override {}

    bool isInterstitialReady() override { return m_ads[Interstitial].IsLoaded(); }
    void loadInterstitial() override { Load(Interstitial); }
    void showInterstitial(const std::string& placement) override { Show(Interstitial, placement); }

    bool isRewardedVideoAvailable() override { return m_ads[Video].IsLoaded(); }
    void loadRewardedVideo() override { Load(Video); }
    void showRewardedVideo(const std::string& placement) override { Show(Video, placement); }

    void loadBanner(BannerSize size, BannerPosition position) override;
    void displayBanner() override;
    void hideBanner() override;

private:
    // The values index both `m_ads` and `byFormat` in the report table, so a new order must be
    // carried over there. `Banner` has to stay last, as the size of `m_ads` is `Banner + 1`.
    enum Format { Interstitial, Video, Banner };

    void Load(Format format);
    void Show(Format format, const std::string& placement);
    void Report(Format format, SampleAdEvent cause);
    void ReportImpression(Format format, const std::string& placement);

    std::vector<SampleAd> m_ads{Banner + 1, SampleAd(NETWORK)};
    SampleAdTileDef m_bannerDef;
    // Null while no banner is displayed, which is how `displayBanner` and `hideBanner` tell.
    Ref<SampleAdTile> m_banner;
    ImpressionListener m_impressionListener;
    // Numbers the impression records across formats.
    int m_auctions = 0;
    Workers m_thread;
};

}  // namespace engine
