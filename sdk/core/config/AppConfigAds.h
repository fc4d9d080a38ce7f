/// What the app configuration says of ads: where they may show, who serves them, and what they earn.
#pragma once

#include <string>
#include <vector>

namespace ombrelo {

// Holds the ad part of the configuration as plain records with no logic of their own. Each
// record's Fields hands a visitor the JSON key and a reference to the member, and nested records
// and lists are visited in the same way; this is how AppConfig's parsing reaches them. Nothing
// here checks ranges, or that an ad's network id belongs to a listed network, so code that reads
// these records must allow for both.
struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    bool enabled = false;
    std::string key;
    std::string key_no_comp;
    std::string type;

    // The strings are the service's keys: a member may be renamed freely, but a changed string no
    // longer matches the JSON. The references are not const, so even a visitor that only reads
    // needs a record it could change.
    void Fields(auto& f) {
        f("campaign_id", campaign_id);
        f("ad_id", ad_id);
        f("ad_network_id", ad_network_id);
        f("fill_rate", fill_rate);
        f("priority", priority);
        f("enabled", enabled);
        f("key", key);
        f("key_no_comp", key_no_comp);
        f("type", type);
    }
};

struct AppConfigLocation {
    std::string keyword;  // what the game asks for
    int location_id = 0;
    // A list, although its key is in the singular.
    std::vector<AppConfigAd> ad;

    void Fields(auto& f) {
        f("keyword", keyword);
        f("location_id", location_id);
        f("ad", ad);
    }
};

/// An attempt limit of -1 is no limit.
struct AppConfigAdNetworkSettings {
    // Off by default, so a default-made record does not switch a network on.
    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    int test_mode = 0;
    bool allow_no_comp = false;
    // The limits start at -1 and not 0, so that a default-made record is unlimited.
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;

    // A new member needs a line here too; without one it keeps its default whatever the JSON
    // holds.
    void Fields(auto& f) {
        f("enabled", enabled);
        f("key1", key1);
        f("key2", key2);
        f("key3", key3);
        f("key1_no_comp", key1_no_comp);
        f("key2_no_comp", key2_no_comp);
        f("key3_no_comp", key3_no_comp);
        f("test_mode", test_mode);
        f("allow_no_comp", allow_no_comp);
        f("max_interstitial_attempts", max_interstitial_attempts);
        f("max_interstitial_video_attempts", max_interstitial_video_attempts);
        f("max_rewarded_video_attempts", max_rewarded_video_attempts);
        f("max_panel_attempts", max_panel_attempts);
        f("max_banner_attempts", max_banner_attempts);
        f("max_in_game_attempts", max_in_game_attempts);
    }
};

struct AppConfigAdNetwork {
    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    // A nested object under its own key, not fields laid flat beside the title.
    AppConfigAdNetworkSettings settings;

    void Fields(auto& f) {
        f("ad_network_id", ad_network_id);
        f("keyword", keyword);
        f("title", title);
        f("settings", settings);
    }
};

struct AppConfigAdPriorities {
    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    // The order of the list carries meaning, so keep it when copying or filtering.
    std::vector<int> ad_networks;  // ids, in order of preference

    void Fields(auto& f) {
        f("type", type);
        f("campaign_id", campaign_id);
        f("campaign_title", campaign_title);
        f("campaign_priority", campaign_priority);
        f("ad_networks", ad_networks);
    }
};

/// The rate for each type of ad in one country.
struct AppConfigAdImpressionRate {
    std::string country;
    double interstitial = 0;
    double interstitial_video = 0;
    // The underscore is there because "static" is a C++ keyword; the JSON key has none.
    double static_ = 0;
    double video = 0;
    double banner = 0;
    double more_apps = 0;
    double panel = 0;
    double playable = 0;

    void Fields(auto& f) {
        f("country", country);
        f("interstitial", interstitial);
        f("interstitial_video", interstitial_video);
        f("static", static_);
        f("video", video);
        f("banner", banner);
        f("more_apps", more_apps);
        f("panel", panel);
        f("playable", playable);
    }
};

struct AppConfigSettingsAdImpressionRateByNetwork {
    // Starts at -1, unlike the other ids here, so a default-made record differs from one for id 0.
    int ad_service_id = -1;
    // A plain list: nothing stops a country from coming twice or being absent, so a lookup must
    // handle both.
    std::vector<AppConfigAdImpressionRate> rates_by_country;

    void Fields(auto& f) {
        f("ad_service_id", ad_service_id);
        f("rates_by_country", rates_by_country);
    }
};

}  // namespace ombrelo
