/// Stands in for the Kidoz SDK with the sample ad, which it shows only when it is asked to.
#pragma once

#include "platform/host/ads/SampleAd.h"
#include "platform/outside/kidoz/Kidoz.h"

namespace engine {

// Holds a separate ad for each kind, so an interstitial and a rewarded video can be loaded side by
// side.
class KidozStandIn : public Kidoz {
public:
    static constexpr const char* NETWORK = "Kidoz";

    // Throws `std::bad_cast` if `instance` holds another implementation.
    static KidozStandIn& Installed() { return dynamic_cast<KidozStandIn&>(*instance); }

    // As last given to `init`; loading and showing do not look at them.
    std::string publisherId;
    std::string securityToken;

    void init(const std::string& id, const std::string& token) override;

    void loadInterstitialAd(bool) override { m_interstitial.Load(ReporterOf(SampleAdKind::Still)); }
    bool getIsInterstitialLoaded() override { return m_interstitial.IsLoaded(); }
    void showInterstitial() override { Show(m_interstitial, SampleAdKind::Still); }

    void loadRewardedAd(bool) override { m_rewarded.Load(ReporterOf(SampleAdKind::RewardedVideo)); }
    bool getIsRewardedLoaded() override { return m_rewarded.IsLoaded(); }
    void showRewarded() override { Show(m_rewarded, SampleAdKind::RewardedVideo); }

private:
    // Showing gets a listener of its own, equal to the one for loading, so both stages report
    // through the same table.
    void Show(SampleAd& ad, SampleAdKind kind) { ad.Show({kind}, ReporterOf(kind)); }
    SampleAd::Listener ReporterOf(SampleAdKind kind);

    SampleAd m_interstitial{NETWORK};
    SampleAd m_rewarded{NETWORK};
};

}  // namespace engine
