/// The versions and the self-test of the SuperAwesome connector.
#include "sdk/ads/AdServices.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/network/ConnectorTest.h"
#include "sdk/ads/superawesome/SuperAwesomeWrapper.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

namespace {

// The versions are plain text and are not read from the SDK, so they have to be changed here
// whenever it is updated.
class SuperAwesomePackageVersions final : public IOnPackageVersionAdd {
    void OnPackageVersionAdd() override {
        PackageVersions::AddSDKVersion({
            {"Ombrelo SuperAwesome", "2.0.2", engine::DateTime{2023, 10, 24}},
            {"SuperAwesome (Stagio) SDK", "9.1.0"},
            {"SuperAwesome (Android) SDK", "9.1.0"},
        });
    }
};

class SuperAwesomeTest final : public ConnectorTest {
public:
    SuperAwesomeTest() : ConnectorTest("Super Awesome", AdService::SERVICE_SUPER_AWESOME) {}

    Result CheckIfPackagesWereAdded() override {
        // The connector stands first, so if both entries are missing, only its name is logged.
        return CheckClasses({{"Ombrelo.SuperAwesomeWrapper", HasConnector()},
                             {"tv.superawesome.sdk.publisher.AwesomeAds", engine::AwesomeAds::instance != nullptr}});
    }

    // Either variant of the first key is enough. With key1 filled and key1_no_comp empty, the
    // check succeeds and adds one id to network_ids.
    Result CheckIfConfigsWereLoaded() override { return CheckKeys(FIRST_KEYS, FIRST_KEYS); }
};

}  // namespace

void RegisterSuperAwesomePackage() {
    // The facade takes over ownership of the connector. The self-test's HasConnector depends on
    // this offer having been made.
    AdServices::RegisterAdService(std::make_unique<SuperAwesomeWrapper>());
    PackageVersions::Register<SuperAwesomePackageVersions>();
    IntegrationTest::Register<SuperAwesomeTest>("Ombrelo.SuperAwesomeTest");
}

}  // namespace ombrelo
