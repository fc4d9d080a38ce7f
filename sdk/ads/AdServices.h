/// The one door to advertising: the game asks here whether an ad may be shown, and has it shown.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Event.h"
#include "sdk/ads/AdData.h"
#include "sdk/ads/AdLocation.h"
#include "sdk/ads/AdRecords.h"

namespace ombrelo {

struct AppConfigAdImpressionRate;
struct AppConfigAdNetwork;

/// Holds back the reading of the ad configuration, as a consent notice does until it is answered.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() = 0;
};

/// Waits for the app configuration, reads it into connectors, locations and units, keeps the units loaded, and
/// silences the game during a show. Connectors, locations and units are never freed. Main thread only.
class AdServices {
public:
    /// Told whether the ad counts as watched, so that a reward may be given.
    using OnAdFinished = std::function<void(bool completed)>;

    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    static inline engine::Event<int> OnStateChange;

    static int State() { return s_state; }
    static void SetState(int state);

    // For the game

    /// Whether to offer rewards that cost an ad. True while the configuration is still on its way.
    static bool RewardedAdsEnabled();

    /// The game skips the no-fill service, whose ads are always loaded and never show.
    static bool CanShowAd(const AdLocationKeyword& location, bool skipNoFill);
    static bool CanShowForcedAd(std::string_view keyword);

    /// If a full-screen ad starts, the callback is called exactly once, in a later frame; else never. The caller may
    /// be gone by then, so the callback captures a `Ref`.
    static bool ShowAd(const AdLocationKeyword& location, OnAdFinished onAdFinishedCallback = {},
                       const AdShowParameters& parameters = {});

    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();
    static void SetPanelAdOffset(AdOffset offset) { s_panelOffset = offset; }
    static AdOffset GetPanelAdOffset() { return s_panelOffset; }
    static void SetAdLoadPreferences(AdPreferences preferences) { s_loadPreferences = preferences; }

    // Child privacy, passed on to `PrivacySettings`

    static void WaitForPrivacySettings(bool lock_privacy_init);
    static void UnlockPrivacyInit();
    static void SetAgeOverKidsProtectionLimit(bool over);
    static void SetDataCollectionConsent(bool consent);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();
    static bool age_over_kids_protection_limit();
    static bool consent_to_collect_data();
    static int user_age();

    // For the SDK root and the start hooks

    static void Init();
    static void Update();
    static void OnApllicationPause(bool paused);

    /// Offers a connector; the configuration decides whether it is used.
    static void RegisterAdService(std::unique_ptr<AdService> service);
    static void AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> blocker);

    // In-game slots

    static inline engine::Event<InGameAdUnit&> OnAddInGameAdUnit;
    static inline engine::Event<InGameAdUnit&> OnRemoveInGameAdUnit;

    static void AddInGameAdUnit(InGameAdUnit& slot);
    static void RemoveInGameAdUnit(InGameAdUnit& slot);
    static const engine::Refs<InGameAdUnit>& GetInGameAdUnits() { return s_inGameAdUnits; }

    // For connectors and the debug console

    static inline std::vector<AdService*> unintialized_ad_services;
    static inline std::vector<AdService*> ad_services;
    static inline std::vector<AdData*> unique_ads;
    static inline std::vector<AdLocation*> ad_locations;
    static inline AdService* active_service = nullptr;
    static inline bool ad_services_initialized = false;

    /// For each kind, the networks to prefer in the coming shows. Each choice uses one up.
    static inline std::map<std::string, std::vector<int>> ad_priorities;

    /// Seconds. Both count down for ever; forced keywords may show below zero.
    static inline double forced_ads_timeout = 0;
    static inline double forced_location_branch_end_timeout = 0;
    static inline int next_ad_delay = 0;
    static inline int forced_location_delay = 0;

    static inline bool ad_completed = false;
    static inline double start_show_ad = 0;  // Unix time

    /// Since the process started. The total leaves out playables and in-game ads.
    static inline int interstitials_shown = 0;
    static inline int interstitial_videos_shown = 0;
    static inline int rewarded_videos_shown = 0;
    static inline int playables_shown = 0;
    static inline int in_game_ads_shown = 0;
    static inline int total_shown = 0;

    /// The locations that could show now, best first.
    static std::vector<AdLocation*> SelectLocations(std::string_view keyword);
    static void ResetForcedAdTimeout();
    static void ResetForcedLocationBranchEndTimeout();

    /// Null when none is configured.
    static const AppConfigAdImpressionRate* GetAdImpressionRate(std::string_view country, int ad_service_id);

    /// From now on the test service loads for every configured location.
    static void SetupTestAds();

    /// Rich text: a line for each location, with the state of its unit.
    static std::string GetAdsLogForLocation(std::string_view keyword);
    static std::string GetAdsLog();

private:
    static void LoadAds(float deltaTime);
    static void WatchShow(float deltaTime);
    static void BeginShow(const AdLocation& location, OnAdFinished callback);

    static void ReadAppConfig();
    static void SetUpNetwork(const AppConfigAdNetwork& network);
    static void AddConfiguredLocations();
    static AdData& AddUnit(AdData unit);
    static void AddLocation(AdLocation location, AdData& ad);
    static void BindUnits();
    static void AddNoFillAds();
    static AdService& StartOwnService(std::unique_ptr<AdService> service);

    /// Takes a connector over for the life of the process.
    static AdService& Keep(std::unique_ptr<AdService> service);

    static inline int s_state = STATE_DISABLED;
    static inline std::optional<OnAdFinished> s_onAdFinished;  // set during a show, if only to an empty function
    static inline float s_showTime = 0;                        // seconds of running frames
    static inline AdOffset s_panelOffset;
    static inline std::optional<AdPreferences> s_loadPreferences;
    static inline engine::Refs<InGameAdUnit> s_inGameAdUnits;
    static inline std::vector<std::shared_ptr<IAdServiceInitBlocker>> s_initBlockers;
    static inline std::deque<AdLocation> s_allLocations;
    static inline std::deque<AdData> s_allUnits;
};

}  // namespace ombrelo
