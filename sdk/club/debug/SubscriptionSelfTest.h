/// The club's self-test, and its package versions for the console.
#pragma once

#include "sdk/core/selftest/IntegrationTest.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

class OmbreloSubscriptionTest : public IntegrationTest {
public:
    /// The landscape twins; the portrait ones come with them.
    static constexpr const char* REQUIRED_SCENES[] = {"Parental_Gate_Screen", "Signin_Screen", "Subscription_Screen"};

    OmbreloSubscriptionTest();

    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfScriptingSymbolsWereAdded() override;

    /// Whether every required scene is among these names.
    static Result CheckScenes(const std::vector<std::string>& sceneNames);
};

class OmbreloSubscriptionPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();

    void OnPackageVersionAdd() override { PackageVersions::AddSDKVersion(packageVersions()); }
    static std::string GetPackageVersion() { return packageVersions().front().version; }
};

}  // namespace ombrelo
