#include "sdk/ads/vexa/VexaAdsSettings.h"

#include "sdk/ads/vexa/VexaAds.h"

namespace ombrelo {

namespace {

using Config = AppConfigSettings;

struct Setting {
    std::string_view operation;
    std::variant<bool Config::*, int Config::*, std::string Config::*> source;
};

constexpr Setting SETTINGS[] = {
    {"SetCacheIdleTimeout", &Config::vexa_ads_cache_idle_timeout},
    {"SetCacheFailedTimeout", &Config::vexa_ads_cache_failed_timeout},
    {"SetCacheHandleTimeout", &Config::vexa_ads_cache_handle_timeout},
    {"SetConnectionSpeedLimit", &Config::vexa_ads_connection_speed_limit},
    {"SetConnectionTimeout", &Config::vexa_ads_connection_timeout},
    {"SetSpeedTestPacketUrl", &Config::vexa_ads_speed_test_packet_url},
    {"SetSpeedTestPacketSize", &Config::vexa_ads_speed_test_packet_size},
    {"SetVastUrl", &Config::vexa_ads_vast_url},
    {"SetCacheStaticLimit", &Config::vexa_ads_cache_static_limit},
    {"SetCacheVideoLimit", &Config::vexa_ads_cache_video_limit},
    {"SetCachePanelLimit", &Config::vexa_ads_cache_panel_limit},
    {"SetCachedAdsQueueLimit", &Config::vexa_ads_queue_limit},
    {"SetAutoCacheStaticState", &Config::vexa_ads_auto_cache_static_enabled},
    {"SetAutoCacheVideoState", &Config::vexa_ads_auto_cache_video_enabled},
    {"SetAutoCachePanelState", &Config::vexa_ads_auto_cache_panel_enabled},
    {"SetCachedAdsQueueState", &Config::vexa_ads_queue_enabled},
    {"SetInstallTrackingUrl", &Config::vexa_ads_install_tracking_url},
    {"SetCloseableVideo", &Config::vexa_ads_closable_video_enabled},
    {"InterstitialVideoDuration", &Config::vexa_ads_video_interstitial_duration},
    {"SetSingularEnabled", &Config::vexa_ads_singular_enabled},
    {CAMPAIGN_CAPPING, &Config::vexa_ads_capping_campaign_capping_enabled},
    {CREATIVE_CAPPING, &Config::vexa_ads_capping_creative_capping_enabled},
    {GAME_CAPPING, &Config::vexa_ads_capping_game_capping_enabled},
    {"SetCampaignInRowCappingState", &Config::vexa_ads_campaigns_in_a_row_capping_enabled},
    {"SetCreativeInRowCappingState", &Config::vexa_ads_capping_creative_in_a_row_capping_enabled},
    {"SetGameInRowCappingState", &Config::vexa_ads_capping_game_in_a_row_capping_enabled},
    {"SetCampaignMaxLoadsCappingState", &Config::vexa_ads_capping_max_campaigns_per_session_capping_enabled},
    {"SetCreativeMaxLoadsCappingState", &Config::vexa_ads_capping_max_creatives_per_session_capping_enabled},
    {"SetGameMaxLoadsCappingState", &Config::vexa_ads_capping_max_game_per_session_capping_enabled},
    {"SetCampaignsCappedByAdType", &Config::vexa_ads_capping_campaigns_capped_by_ad_type},
    {"SetCreativeCappedByAdType", &Config::vexa_ads_capping_creatives_capped_by_ad_type},
    {"SetGamesCappedByAdType", &Config::vexa_ads_capping_games_by_ad_type},
    {"SetCampaignsInRowLimit", &Config::vexa_ads_capping_limit_campaigns_in_a_row},
    {"SetCreativeInRowLimit", &Config::vexa_ads_capping_limit_creatives_in_a_row},
    {"SetGameInRowLimit", &Config::vexa_ads_capping_limit_games_in_row},
    {"SetCappingPerCampaign", &Config::vexa_ads_capping_by_campaign_limit},
    {"SetCappingPerCreative", &Config::vexa_ads_capping_by_creative_limit},
    {"SetCappingPerGame", &Config::vexa_ads_capping_by_game_limit},
};

}  // namespace

void ConfigureVexaAds(const AppConfigSettings& settings, bool testMode) {
    VexaAds::Set("SetDebugMode", testMode || settings.vexa_ads_debug_enabled);
    for (const Setting& setting : SETTINGS) {
        std::visit([&](auto source) { VexaAds::Set(setting.operation, settings.*source); }, setting.source);
    }
}

}  // namespace ombrelo
