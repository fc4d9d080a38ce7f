/*
 * Registers the console tabs and the connector packages, then ties the privacy wait to the
 * facade's waiting state. Connectors are only offered here; `ReadAppConfig` later decides which
 * are used.
 */
#include "sdk/ads/AdsStart.h"

#include "sdk/ads/AdServices.h"
#include "sdk/ads/console/AdsConsole.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace ombrelo {

void StartAds() {
    RegisterAdsConsole();
    RegisterSoomlaPackage();
    RegisterVexaAdsPackage();
    RegisterIronSourcePackage();
    RegisterSuperAwesomePackage();
    RegisterKidozPackage();
    PrivacySettings::OnWaitForPrivacySettings.SubscribeForever(
        [] { AdServices::SetState(AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS); });
}

}  // namespace ombrelo
