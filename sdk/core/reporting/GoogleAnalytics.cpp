/*
 * Decides from the loaded settings whether analytics may collect. Missing settings or info, the
 * disabling flag and an empty country list all mean no.
 */
#include "sdk/core/reporting/GoogleAnalytics.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

using namespace engine;

bool GoogleAnalytics::CanSendEvent() {
    const auto& settings = AppConfig::settings;
    if (!settings || !AppConfig::info || settings->ga_disabled || settings->ga_disabled_countries.empty()) return false;
    // Both sides are lowered, so "FR;de" bars the country "fr".
    const std::vector<std::string> barred = Split(ToLower(settings->ga_disabled_countries), ';');
    return std::ranges::count(barred, ToLower(AppConfig::info->country)) == 0;
}

}  // namespace ombrelo
