#include "sdk/ads/AdsStart.h"

#include "sdk/ads/AdServices.h"
#include "sdk/ads/console/AdsConsole.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/test/TestAdsWrapper.h"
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
    AdServices::RegisterAdService(std::make_unique<TestAdsWrapper>());
}

}  // namespace ombrelo
