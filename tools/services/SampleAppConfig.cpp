#include "tools/services/SampleAppConfig.h"

#include "platform/base/Json.h"

namespace tools {

using engine::Json;

namespace {

constexpr int INDENT = 2;
constexpr int TEST_ADS = 100;

constexpr const char* WITHOUT_ADS = R"({
    "info": {"bundle_id": "com.ombrelo.boughstead", "title": "Boughstead", "platform": "android", "country": "LT",
             "production_app_id": "1001", "app_id": "1001"},
    "settings": {
        "ads_enabled": true, "rewarded_ads_enabled": true, "interstitial_ads_enabled": true,
        "first_ad_delay": 120, "next_ad_delay": 180, "forced_video_ad_interval": 600,
        "ad_tracker_enabled": true, "ad_tracker_link": "{services}/ad-tracking",
        "ab_tests": {"tests": [
            {"test_id": 11, "percentage": 0, "enabled_countries": "ALL",
             "variants": [{"variant_id": 1, "parameters": "{}"}, {"variant_id": 2, "parameters": "{}"}]},
            {"test_id": 12, "percentage": 0.25, "enabled_countries": "IS;NZ", "variants": []}]},
        "subscription_data_url": "{services}/club/config", "subscription_test_data_url": "{services}/club/test-config",
        "app_key": "sample-app-key",
        "singular_api_key": "sample-key", "singular_api_secret": "sample-secret",
        "ga_disabled_countries": "XX"
    }
})";

struct Place {
    const char* keyword;
    const char* type;
};

constexpr Place PLACES[] = {
    {"timed_gift", "video"},    {"double_coins", "video"},
    {"reward_coins", "video"},  {"purchase_live", "video"},
    {"dressup_item", "video"},  {"tool_unlock", "video"},
    {"forced", "interstitial"}, {"branch_start_end", "interstitial"},
    {"start_panel", "panel"},
};

Json Location(const Place& place, int id) {
    const Json ad = Json::Object({{"campaign_id", 1},
                                  {"ad_id", id},
                                  {"ad_network_id", TEST_ADS},
                                  {"fill_rate", 100},
                                  {"priority", 1},
                                  {"enabled", true},
                                  {"key", place.type},
                                  {"type", place.type}});
    return Json::Object({{"keyword", place.keyword}, {"location_id", id}, {"ad", Json::Array({ad})}});
}

}  // namespace

std::string SampleAppConfig() {
    std::vector<Json> locations;
    for (const Place& place : PLACES) locations.push_back(Location(place, int(locations.size()) + 1));
    const Json network = Json::Object({{"ad_network_id", TEST_ADS},
                                       {"keyword", "testads"},
                                       {"title", "Test Ads"},
                                       {"settings", Json::Object({{"enabled", true}, {"allow_no_comp", true}})}});

    Json config = Json::Parse(WITHOUT_ADS);
    config.Set("ads", Json::Array(locations)).Set("ad_networks", Json::Array({network}));
    return config.Dump(INDENT) + '\n';
}

}  // namespace tools
