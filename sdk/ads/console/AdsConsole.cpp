/*
 * Plugs the ad tabs, the service state and the last-ad display into the debug console. The console
 * receives the `State` function rather than a value, so it can read the current state whenever it
 * asks.
 */
#include "sdk/ads/console/AdsConsole.h"

#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/console/ContentAds.h"
#include "sdk/ads/console/ContentStats.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/logs/ContentText.h"

namespace ombrelo {

void RegisterAdsConsole() {
    engine::Template::Register(DebugConsole::ADS_TAB, ContentAds::Build);
    engine::Template::Register(DebugConsole::STATS_TAB, ContentStats::Build);
    ContentText::adServicesState = AdServices::State;
    AdService::OnAdCompleted.SubscribeForever(DebugConsole::UpdateLastAdInfo);
}

}  // namespace ombrelo
