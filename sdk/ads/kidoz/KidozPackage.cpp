/// The versions and the self-test of the Kidoz connector.
#include "sdk/ads/AdServices.h"
#include "sdk/ads/kidoz/KidozWrapper.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/network/ConnectorTest.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

namespace {

// Lists the connector's own version first, with its date, and then that of the SDK it wraps.
class KidozPackageVersions final : public IOnPackageVersionAdd {
    void OnPackageVersionAdd() override {
        PackageVersions::AddSDKVersion({
            {"Ombrelo Kidoz", "2.0.1", engine::DateTime{2023, 10, 24}},
            {"Kidoz SDK", "8.9.7"},
        });
    }
};

// Overrides the checks of classes and configuration only, since no symbols are declared for this
// network.
class KidozTest final : public ConnectorTest {
public:
    KidozTest() : ConnectorTest("Kidoz", AdService::SERVICE_KIDOZ) {}

    Result CheckIfPackagesWereAdded() override {
        // Besides the connector, the SDK's own instance has to exist, because KidozWrapper calls
        // through that pointer.
        return CheckClasses(
            {{"Ombrelo.KidozWrapper", HasConnector()}, {"KidozSDK.Kidoz", engine::Kidoz::instance != nullptr}});
    }

    Result CheckIfConfigsWereLoaded() override { return CheckKeys(FIRST_KEYS, FIRST_KEYS); }
};

}  // namespace

// AdServices becomes the owner of the connector; the versions and the test are registered by type.
void RegisterKidozPackage() {
    AdServices::RegisterAdService(std::make_unique<KidozWrapper>());
    PackageVersions::Register<KidozPackageVersions>();
    IntegrationTest::Register<KidozTest>("Ombrelo.KidozTest");
}

}  // namespace ombrelo
