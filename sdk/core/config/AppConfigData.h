/// The app configuration as its service sends it.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/config/AppConfigSettings.h"

namespace ombrelo {

/// What the configuration is for.
struct AppConfigInfo {
    std::string bundle_id;
    std::string title;
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    std::string country;  // the player's, as the service saw it

    void Fields(auto& f) {
        f("bundle_id", bundle_id);
        f("title", title);
        f("updated", updated);
        f("updated_readable", updated_readable);
        f("production_app_id", production_app_id);
        f("app_id", app_id);
        f("app_version", app_version);
        f("platform", platform);
        f("country", country);
    }
};

struct AppConfigData {
    AppConfigInfo info;
    std::vector<AppConfigLocation> ads;
    AppConfigSettings settings;
    std::vector<AppConfigAdNetwork> ad_networks;

    void Fields(auto& f) {
        f("info", info);
        f("ads", ads);
        f("settings", settings);
        f("ad_networks", ad_networks);
    }
};

}  // namespace ombrelo
