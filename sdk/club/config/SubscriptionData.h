/// The club configuration as its service sends it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "sdk/club/catalogue/SubscriptionScreenRawGameData.h"

namespace ombrelo {

/// What the club allows one of the studio's games.
struct GameData {
    // Compared with the running app's bundle ID to find this game's own entry in the list.
    std::string bundle;
    std::string store_url;
    // This and the next two are copied to `AuthenticationConfig` from this game's entry.
    std::string google_api_web_client_id;
    std::string google_api_account;
    std::string google_api_project_id;
    std::string img;
    std::string promo;
    // The club is on when this and the flag of the build's own store are both true: `active` and
    // `android` enable a Google build, whatever `amazon` and `ios` say.
    bool active = false;
    bool android = false;
    bool amazon = false;
    bool ios = false;
    bool rew = false;  // rewarded ads
    bool interstitial = false;
    // Becomes `showPromoPanel`. When this, `rew` and `interstitial` are all false in an enabled
    // game's entry, the ad services are switched off.
    bool promo_panel = false;
    bool hide_in_promo = false;

    // Pairs JSON keys with members for `FromJson`. A new member needs a line here too, or it keeps
    // its default whatever the service sends.
    void Fields(auto& f) {
        f("bundle", bundle);
        f("store_url", store_url);
        f("google_api_web_client_id", google_api_web_client_id);
        f("google_api_account", google_api_account);
        f("google_api_project_id", google_api_project_id);
        f("img", img);
        f("promo", promo);
        f("active", active);
        f("android", android);
        f("amazon", amazon);
        f("ios", ios);
        f("rew", rew);
        f("interstitial", interstitial);
        f("promo_panel", promo_panel);
        f("hide_in_promo", hide_in_promo);
    }
};

struct SubscriptionSettings {
    // The testers' switch replaces this value while the local switches are in force.
    bool ui_tracking_enabled = false;
    bool firebase_tracking_enabled = false;
    // JSON inside a JSON string, so it is parsed separately, after the configuration itself. A
    // mistake in it costs a warning and does not reject the rest.
    std::string firebase_tracking_config;  // a `SubscriptionEventsConfig` as JSON

    void Fields(auto& f) {
        f("ui_tracking_enabled", ui_tracking_enabled);
        f("firebase_tracking_enabled", firebase_tracking_enabled);
        f("firebase_tracking_config", firebase_tracking_config);
    }
};

/// The full addresses of the backend's functions.
struct FirebaseEndpoints {
    // The whole record is copied to `AuthenticationConfig::endpoints`, so an address missing from
    // a new configuration does not keep its earlier value there.
    std::string refresh_google_token;
    std::string sign_in_with_google;
    std::string delete_google_user;
    std::string sign_in_with_apple;
    std::string delete_apple_user;
    std::string sign_in_with_amazon;
    std::string delete_amazon_user;
    std::string silent_sign_in;
    std::string add_feedback_email;

    void Fields(auto& f) {
        f("refresh_google_token", refresh_google_token);
        f("sign_in_with_google", sign_in_with_google);
        f("delete_google_user", delete_google_user);
        f("sign_in_with_apple", sign_in_with_apple);
        f("delete_apple_user", delete_apple_user);
        f("sign_in_with_amazon", sign_in_with_amazon);
        f("delete_amazon_user", delete_amazon_user);
        f("silent_sign_in", silent_sign_in);
        f("add_feedback_email", add_feedback_email);
    }
};

struct AdvertData {
    std::string image;
    std::string type;
    std::string hor_a;
    std::string ver_a;
    std::string panel_pos;
    float offset_x = 0;
    float offset_y = 0;

    void Fields(auto& f) {
        f("image", image);
        f("type", type);
        f("hor_a", hor_a);
        f("ver_a", ver_a);
        f("panel_pos", panel_pos);
        f("offset_x", offset_x);
        f("offset_y", offset_y);
    }
};

struct SubscriptionCreative {
    std::string creative;
    std::string impression;
    std::string click;
    std::string referrer;

    void Fields(auto& f) {
        f("creative", creative);
        f("impression", impression);
        f("click", click);
        f("referrer", referrer);
    }
};

struct AdvertisingApp {
    std::string bundle_id;
    // A list of records, whose entries bring their own `Fields`.
    std::vector<SubscriptionCreative> creatives;
    std::string store_link;

    void Fields(auto& f) {
        f("bundle_id", bundle_id);
        f("creatives", creatives);
        f("store_link", store_link);
    }
};

/// Of the translations, the endpoints and the settings only the first entry counts.
struct SubscriptionData {
    // An empty text passes the check of the format, but such a configuration loses to the built-in
    // copy.
    std::string version;  // two to four numbers with dots between them
    std::vector<GameData> games;
    // Kept as raw JSON, because the localization manager takes the first entry as it is.
    std::vector<engine::Json> translations;
    std::vector<FirebaseEndpoints> firebase_endpoints;
    std::vector<SubscriptionSettings> settings;
    // An empty list leaves the catalogue as it was, while an empty `games` or `settings` does
    // replace the earlier one.
    std::vector<SubscriptionScreenRawGameData> app_list;
    std::vector<AdvertData> advert;
    std::vector<AdvertisingApp> advertising_apps;

    // The keys are the top level of the service's answer, and also of the cached file and the
    // built-in copy, which go through the same parser.
    void Fields(auto& f) {
        f("version", version);
        f("games", games);
        f("translations", translations);
        f("firebase_endpoints", firebase_endpoints);
        f("settings", settings);
        f("app_list", app_list);
        f("advert", advert);
        f("advertising_apps", advertising_apps);
    }
};

}  // namespace ombrelo
