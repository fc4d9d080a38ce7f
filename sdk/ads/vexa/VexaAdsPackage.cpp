/// The versions and the self-test of the studio's own ads.
#include "platform/scene/Template.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/network/ConnectorTest.h"
#include "sdk/ads/vexa/ContentVexaAds.h"
#include "sdk/ads/vexa/VexaAds.h"
#include "sdk/ads/vexa/VexaAdsWrapper.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

namespace {

class VexaAdsPackageVersions final : public IOnPackageVersionAdd {
    void OnPackageVersionAdd() override {
        PackageVersions::AddSDKVersion({
            {"Ombrelo VexaAds", "2.0.10", engine::DateTime{2023, 11, 17}},
            {"Google Exoplayer SDK", "2.12.1"},
            {"Android GIF Drawable", "1.2.24"},
        });
    }
};

class VexaAdsTest final : public ConnectorTest {
public:
    VexaAdsTest() : ConnectorTest("Vexa Ads", AdService::SERVICE_VEXAADS) {}

    Result CheckIfPackagesWereAdded() override {
        return CheckClasses(
            {{"Ombrelo.Ads.VexaAdsWrapper", HasConnector()}, {"Ombrelo.Ads.VexaAds", bool(VexaAds::instance)}});
    }
};

}  // namespace

void RegisterVexaAdsPackage() {
    AdServices::RegisterAdService(std::make_unique<VexaAdsWrapper>());
    engine::Template::Register(ContentVexaAds::TEMPLATE, ContentVexaAds::Build);
    PackageVersions::Register<VexaAdsPackageVersions>();
    IntegrationTest::Register<VexaAdsTest>("Ombrelo.VexaAdsTest");
}

}  // namespace ombrelo
