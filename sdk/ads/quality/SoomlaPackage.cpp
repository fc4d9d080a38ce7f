/// The versions and the self-test of the ad-quality connector.
#include "platform/outside/adquality/IronSourceAdQuality.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/network/ConnectorTest.h"
#include "sdk/ads/quality/SoomlaWrapper.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

namespace {

// Fills the id that ConnectorTest asks for. This package offers no connector to AdServices, and
// the checks that would read the id are overridden below.
constexpr int NO_NETWORK = 0;

class SoomlaPackageVersions final : public IOnPackageVersionAdd {
    void OnPackageVersionAdd() override {
        PackageVersions::AddSDKVersion({
            {"Ombrelo Soomla", "2.0.1", engine::DateTime{2023, 10, 16}},
            {"com.ironsource:adqualitysdk", "7.14.2"},
            {"com.ironsource.stagio:adqualitysdk", "7.14.2"},
        });
    }
};

class SoomlaTest final : public ConnectorTest {
public:
    SoomlaTest() : ConnectorTest("Soomla", NO_NETWORK) {
        needed_scripting_symbols = scripting_define_symbols = {"GEN_SOOMLA"};
    }

    Result CheckIfPackagesWereAdded() override {
        return CheckClasses({{"ISAdQualityConfig", engine::IronSourceAdQuality::instance != nullptr}});
    }

    Result CheckIfConfigsWereLoaded() override {
        // The key lies in the general settings and not in the list of ad networks, so CheckKeys
        // cannot be used here.
        if (!AppConfig::settings || AppConfig::settings->soomla_app_key.empty()) return Result::Failed;
        network_ids.push_back(AppConfig::settings->soomla_app_key);
        return Result::Succeeded;
    }

    // The flag goes up just before the SDK is called, so it tells that a start was begun with a
    // key, not how it ended.
    Result CheckIfPackagesInitialised() override { return SucceededIf(SoomlaWrapper::is_initialized()); }
};

}  // namespace

void RegisterSoomlaPackage() {
    // Only subscribes to the configuration event; the SDK itself starts when that event comes.
    SoomlaWrapper::Init();
    PackageVersions::Register<SoomlaPackageVersions>();
    IntegrationTest::Register<SoomlaTest>("Ombrelo.SoomlaTest");
}

}  // namespace ombrelo
