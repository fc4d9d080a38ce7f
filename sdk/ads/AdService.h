/// The base of every connector to an ad network: its contract with the facade, one show's bookkeeping, and tracking.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "sdk/ads/AdData.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/AdServiceIds.h"
#include "sdk/core/config/AppConfigAds.h"
#include "sdk/core/reporting/ImpressionData.h"

namespace ombrelo {

/// For a full-screen ad, `ShowAd` calls the base's, starts the network's show, sets `state` to showing and answers
/// true; `AdCompleted` ends the show. Whatever the network reports must reach the connector on the main thread.
class AdService : public engine::Tracked, public AdServiceIds {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr std::string_view EVENT_INITIALIZED = "initialized";
    static constexpr std::string_view EVENT_REQUEST = "request";
    static constexpr std::string_view EVENT_LOADED = "load";
    static constexpr std::string_view EVENT_SHOW = "show";
    static constexpr std::string_view EVENT_CLICK = "click";
    static constexpr std::string_view EVENT_FINISHED = "finished";

    /// An ad that is up pauses the application, so after this many seconds of running frames it has not come up.
    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5;

    /// Narrows a change to the units with one key.
    using Key = std::optional<std::string_view>;
    static constexpr Key ANY_KEY = std::nullopt;

    /// A show has ended: the connector's title, the kind, and whether it counts as watched. For the debug console.
    static inline engine::Event<const std::string&, const std::string&, bool> OnAdCompleted;

    const int service_id;
    int state = STATE_DISABLED;
    std::string title;
    std::vector<AdData*> ads;
    bool test_mode = false;
    std::optional<AppConfigAdImpressionRate> ad_impression_rate;

    int max_interstitial_attempts = 0;
    int max_interstitial_video_attempts = 0;
    int max_rewarded_video_attempts = 0;
    int max_panel_attempts = 0;
    int max_banner_attempts = 0;
    int max_in_game_attempts = 0;

    // Of the last show
    AdData* ad_showing = nullptr;
    AdLocation* location_showing = nullptr;
    bool ad_started = false;
    bool ad_completed = false;
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    double ad_show_start = 0;  // Unix time

    virtual void SetData(const AppConfigAdNetwork& data);

    /// Once, when the facade takes the connector over.
    virtual void LogSDKVersions() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual std::vector<std::string> GetVersions() const { return {}; }
    virtual void Init() {}

    /// Asked every frame for as long as it leaves the unit empty.
    virtual bool LoadAd(AdData& /*ad*/, const std::optional<AdPreferences>& /*preferences*/) { return true; }
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    virtual bool ShowAd(AdData& ad);
    virtual bool ShowInGameAd(AdData& ad, const AdShowParameters& parameters);
    virtual void OnAddInGameAdUnit(InGameAdUnit& /*slot*/) {}
    virtual void OnRemoveInGameAdUnit(InGameAdUnit& /*slot*/) {}

    /// Ends a show that has not come up.
    virtual void Update();

    bool CanShowAd(const AdData& /*ad*/) const { return state == STATE_ENABLED; }
    bool IsShowing() const { return state == STATE_SHOWING_AD; }

    /// These change every unit of that kind and key.
    void SetAdLoaded(Key key, std::string_view type) { Mark(key, type, &AdData::SetLoaded); }
    void SetAdCached(Key key, std::string_view type) { Mark(key, type, &AdData::SetCached); }
    void SetAdEmpty(Key key, std::string_view type) { Mark(key, type, &AdData::SetEmpty); }
    void SetAdFailedToLoad(Key key, std::string_view type) { Mark(key, type, &AdData::SetFailedToLoad); }

    /// Of the first such unit; -1 when there is none.
    int GetAdState(Key key, std::string_view type) const;

    void AdStarted() { ad_started = true; }

    /// An ad that was up for longer than the configured reward time counts as watched whatever the network says.
    void AdCompleted(bool completed);

    void SetAdImpressionRate(const AppConfigAdImpressionRate* rate);
    std::optional<double> TryGetImpressionRate(std::string_view type) const;

    /// For networks that report no revenue: an impression at the configured rate, if there is one.
    std::optional<ImpressionData> ImpressionAtRate(std::string_view type, std::string_view ad_platform) const;

    static void UpdateSessionAdStats(std::string_view event, std::string_view type);

    /// Counts the event, and reports it to the ad-tracking link and, if asked, to the analytics trackers.
    void TrackEvent(std::string_view event, const AdLocation* location, std::string_view type,
                    const std::optional<ImpressionData>& impression, bool track_to_third_parties) const;

    /// Tells the analytics listener how the unit's last load went; nothing without a unit.
    void TrackAdLoaded(const AdData* ad, const std::string& failureReason = {}) const;

protected:
    explicit AdService(int id);

private:
    void Mark(Key key, std::string_view type, void (AdData::*change)());
};

}  // namespace ombrelo
