/*
 * Builds the sample app configuration as JSON text from a fixed part and three tables' worth of
 * generated ads. Every place is crossed with the networks that can serve it, which gives the
 * "ads"; each network also gets an entry with its made-up keys. Both lists are then set on the
 * parsed fixed part and the whole is printed. The ids tie the parts together, so the tables and
 * the fixed text have to change in step.
 */
#include "tools/services/SampleAppConfig.h"

#include "platform/base/Json.h"

namespace tools {

using engine::Json;

namespace {

constexpr int INDENT = 2;

// Parsed anew for each call, so it has to stay valid JSON. "{services}" is left in the result as
// it is, for whoever serves the text to replace. The network ids under "ad_priorities" and
// "ad_rates_by_ad_network" are those of `NETWORKS`.
constexpr const char* WITHOUT_ADS = R"({
    "info": {"bundle_id": "com.ombrelo.boughstead", "title": "Boughstead", "platform": "android", "country": "LT",
             "production_app_id": "1001", "app_id": "1001"},
    "settings": {
        "ads_enabled": true, "rewarded_ads_enabled": true, "interstitial_ads_enabled": true,
        "first_ad_delay": 120, "next_ad_delay": 180, "forced_video_ad_interval": 600,
        "ad_tracker_enabled": true, "ad_tracker_link": "{services}/ad-tracking",
        "ad_priorities": [{"type": "video", "ad_networks": [17, 7, 3, 4, 17, 7, 3, 4]}],
        "ad_rates_by_ad_network": [
            {"ad_service_id": 17, "rates_by_country": [{"country": "ALL", "interstitial": 0.002, "video": 0.004}]},
            {"ad_service_id": 3, "rates_by_country": [{"country": "ALL", "interstitial": 0.003, "video": 0.006}]},
            {"ad_service_id": 4, "rates_by_country": [{"country": "ALL", "interstitial": 0.004, "video": 0.008}]}],
        "vexa_ads_closable_video_enabled": true, "vexa_ads_auto_cache_static_enabled": true,
        "super_awesome_skipable_ads": true, "soomla_app_key": "sample-quality-key",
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

// The order matters: a place's position, counted from 1, becomes its location id. A row put in the
// middle renumbers all that follow, and their ad ids with them.
constexpr Place PLACES[] = {
    {"timed_gift", "video"},    {"double_coins", "video"},
    {"reward_coins", "video"},  {"purchase_live", "video"},
    {"dressup_item", "video"},  {"tool_unlock", "video"},
    {"forced", "interstitial"}, {"branch_start_end", "interstitial"},
    {"start_panel", "panel"},
};

struct Network {
    int id;
    std::string keyword;
    const char* title;
    // Whether the network is offered in places of type "panel"; the other types take every
    // network.
    bool servesPanels = false;
};

const Network NETWORKS[] = {
    {17, "vexaads", "VexaAds", true},
    {7, "ironsource", "IronSource"},
    {3, "superawesome", "SuperAwesome"},
    {4, "kidoz", "Kidoz"},
};

/// The keys open nothing: the stand-ins take any.
Json NetworkEntry(const Network& network) {
    Json settings = Json::Object({{"enabled", true}, {"allow_no_comp", true}});
    for (const char* key : {"key1", "key2", "key1_no_comp", "key2_no_comp"}) {
        // For example "sample-kidoz-key1_no_comp".
        settings.Set(key, "sample-" + network.keyword + '-' + key);
    }
    return Json::Object({{"ad_network_id", network.id},
                         {"keyword", network.keyword},
                         {"title", network.title},
                         {"settings", settings}});
}

Json Location(const Place& place, int id) {
    // A view, so that the comparisons below compare the text and not the pointers.
    const std::string_view type = place.type;
    Json ads = Json::Array();
    for (const Network& network : NETWORKS) {
        // This leaves a panel with the single network that serves panels. The ad ids below are the
        // location id times 100 plus the network id: network 17 gives 117 in the first place and
        // 917 in the ninth. They stay distinct as long as network ids are below 100.
        if (type == "panel" && !network.servesPanels) continue;
        // Placement ids, which only SuperAwesome reads.
        ads.Append(Json::Object({{"campaign_id", 1},
                                 {"ad_id", id * 100 + network.id},
                                 {"ad_network_id", network.id},
                                 {"fill_rate", 25},
                                 {"priority", 1},
                                 {"enabled", true},
                                 {"key", type == "video" ? "101;102" : "201"},
                                 {"key_no_comp", type == "video" ? "301" : "401"},
                                 {"type", place.type}}));
    }
    return Json::Object({{"keyword", place.keyword}, {"location_id", id}, {"ad", ads}});
}

}  // namespace

std::string SampleAppConfig() {
    std::vector<Json> locations;
    // The id is worked out before the new element is added, so the first place gets 0 + 1 = 1.
    for (const Place& place : PLACES) locations.push_back(Location(place, int(locations.size()) + 1));
    std::vector<Json> networks;
    for (const Network& network : NETWORKS) networks.push_back(NetworkEntry(network));

    Json config = Json::Parse(WITHOUT_ADS);
    // Set at the top level, beside "info" and "settings".
    config.Set("ads", Json::Array(locations)).Set("ad_networks", Json::Array(networks));
    return config.Dump(INDENT) + '\n';
}

}  // namespace tools
