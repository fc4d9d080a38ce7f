/// Which of the app configuration's settings go to which operation of the own-ads client.
#pragma once

#include <string_view>

#include "sdk/core/config/AppConfigSettings.h"

namespace ombrelo {

/// The operations that the debug tab calls too.
constexpr std::string_view CAMPAIGN_CAPPING = "SetCampaignCappingState";
constexpr std::string_view CREATIVE_CAPPING = "SetCreativeCappingState";
constexpr std::string_view GAME_CAPPING = "SetGameCappingState";

void ConfigureVexaAds(const AppConfigSettings& settings, bool testMode);

}  // namespace ombrelo
