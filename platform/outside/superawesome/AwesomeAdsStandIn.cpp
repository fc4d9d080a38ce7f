/// Stands in for the SuperAwesome SDK with the sample ad. It knows every placement whose id is above 0.
#include <map>

#include "platform/base/MainThread.h"
#include "platform/host/ads/SampleAd.h"
#include "platform/outside/superawesome/AwesomeAds.h"

namespace engine {

namespace {

using enum SAEvent;

/// By `SampleAdEvent`.
constexpr SAEvent REPORTS[] = {adLoaded, adEmpty,   adFailedToLoad, adFailedToShow,
                               adShown,  adClicked, adEnded,        adClosed};

// Keeps one sample ad for each placement id and reports for all of them to a single callback,
// which tells them apart by the id.
class PlayerStandIn final : public SAPlayer {
public:
    explicit PlayerStandIn(SampleAdKind kind) : m_show{kind} {}

    void setConfigurationProduction() override {}
    void disableTestMode() override {}
    void setOrientationLandscape() override {}
    void setCallback(Callback callback) override { m_callback = std::move(callback); }
    // Holds for every later `play` of this player, whatever the placement.
    void enableCloseButtonWithWarning() override { m_show.skippable = true; }
    void disableCloseButton() override { m_show.skippable = false; }

    bool hasAdAvailable(int id) override { return AdOf(id).IsLoaded(); }
    void play(int id) override { AdOf(id).Show(m_show, ReporterOf(id)); }

    void load(int id) override {
        // An id of 0 or below fails the first test, so no ad is made for it here.
        if (id > 0 && !hasAdAvailable(id)) return AdOf(id).Load(ReporterOf(id));
        // Posted, so that the callback does not run inside `load`. Id 7 with its ad loaded gets
        // `adAlreadyLoaded`, id 0 gets `adFailedToLoad`.
        MainThread::Post([this, id] { m_callback(id, id > 0 ? adAlreadyLoaded : adFailedToLoad); });
    }

private:
    // Makes the ad when the id is first used, even by a mere query. A map does not move its
    // entries, so the reference stays good when others are added.
    SampleAd& AdOf(int id) { return m_ads.try_emplace(id, "SuperAwesome").first->second; }

    SampleAd::Listener ReporterOf(int id) {
        return [this, id](SampleAdEvent event) { m_callback(id, REPORTS[std::size_t(event)]); };
    }

    SampleAdShow m_show;
    // Does nothing, so that events before `setCallback` are dropped; calling an empty
    // `std::function` would throw.
    Callback m_callback = [](int, SAEvent) {};
    std::map<int, SampleAd> m_ads;
};

// With a player for each kind, the same placement id can hold an interstitial and a video, and the
// close button settings do not mix.
class AwesomeAdsStandIn final : public AwesomeAds {
    void init(bool) override {}
    SAPlayer& SAInterstitialAd() override { return m_interstitial; }
    SAPlayer& SAVideoAd() override { return m_video; }

    PlayerStandIn m_interstitial{SampleAdKind::Still};
    PlayerStandIn m_video{SampleAdKind::RewardedVideo};
};

}  // namespace

std::shared_ptr<AwesomeAds> AwesomeAds::instance = std::make_shared<AwesomeAdsStandIn>();

}  // namespace engine
