/// Plugs the consent SDK into ours: the game's slot, the hold on advertising, its versions and its self-test.
#pragma once

#include "sdk/ads/AdServices.h"
#include "sdk/consent/SFBXWrapper.h"
#include "sdk/core/privacy/ConsentPackage.h"
#include "sdk/core/selftest/IntegrationTest.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo::sfbx {

class BasePackageConnector final : public IConsentPackageImplementation {
public:
    /// The start hook for before the first scene.
    static void Init();

    bool CanShowSettingsPopup() override { return SFBXWrapper::Instance().CanShowSettingsPopup(); }
    engine::SharedEvent<bool>& OnCanShowSettingsValueChanged() override {
        return SFBXWrapper::Instance().OnCanShowSettingsValueChanged;
    }
    void ShowConsentPopup() override { SFBXWrapper::Instance().TryShowConsentPopup(); }
    void ShowSettingsPopup() override { SFBXWrapper::Instance().TryShowSettingsPopup(); }
};

/// Holds advertising back until the notice is ready and, where consent is requested, has been given.
class SFBXAdServicesBlocker final : public IAdServiceInitBlocker {
public:
    /// The start hook for after the first scene.
    static void Init();

    bool ShouldBlock() override;
};

class SFBXConsentPackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class SFBXConsentTest final : public IntegrationTest {
public:
    SFBXConsentTest() { name = "SFBXConsent"; }

    IntegrationTestResults TestIntegration() override;
};

}  // namespace ombrelo::sfbx
