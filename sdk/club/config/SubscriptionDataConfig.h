/// The club configuration: from its service, else from the cache, else the built-in copy, which is also the oldest
/// version that is accepted.
#pragma once

#include <optional>

#include "platform/base/Event.h"
#include "platform/scene/Routine.h"
#include "sdk/club/analytics/SubscriptionEventsConfig.h"
#include "sdk/club/config/SubscriptionData.h"

namespace ombrelo {

class SubscriptionDataConfig : public engine::Component {
public:
    static constexpr const char* CONFIG_FILE_NAME = "games_data.json";

    static inline engine::Ref<SubscriptionDataConfig> instance;

    /// After every text that is applied.
    static inline engine::Event<> onLoad;

    static inline std::vector<GameData> gamesData;
    static inline std::vector<SubscriptionSettings> settings;
    static inline std::optional<SubscriptionEventsConfig> eventsConfig;

    static inline bool isLoaded = false;            // some text has been applied
    static inline bool isLoadedFromServer = false;  // the last download succeeded
    static inline bool isCurrentlyLoading = false;

    static inline bool subscriptionEnabledOnPlatform = false;
    static inline bool showPromoPanel = true;
    static inline bool rewarded_ads_enabled = false;
    static inline bool interstitial_ads_enabled = false;

    /// Null when the configuration has none.
    static const SubscriptionSettings* Settings() { return settings.empty() ? nullptr : &settings.front(); }

    /// Starts a download unless one is running.
    void ReloadServerConfig() { StartRoutine(LoadConfigRoutine()); }

    /// Applies the text, or the built-in copy if the text is bad or older.
    void InitData(std::string_view text);

private:
    void OnCreate() override;

    engine::Routine LoadConfigRoutine();
    void LoadJsonFromCache();
    void ApplyGameEntry(GameData& game) const;

    bool m_useLocalSettings = false;
};

}  // namespace ombrelo
