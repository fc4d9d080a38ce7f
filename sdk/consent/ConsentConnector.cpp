/*
 * Registers the consent wrapper with the core SDK: as the consent implementation, as a hold on
 * advertising, and for versions and self-tests. Both Init functions only register objects; the
 * wrapper itself is started by the first ShouldBlock call.
 */
#include "sdk/consent/ConsentConnector.h"

#include "sdk/core/util/SystemUtils.h"

namespace ombrelo::sfbx {

void BasePackageConnector::Init() {
    ConsentPackage::SetConsentPackageImplementation(std::make_shared<BasePackageConnector>());
    PackageVersions::Register<SFBXConsentPackageVersions>();
    IntegrationTest::Register<SFBXConsentTest>("Ombrelo.SFBX.SFBXConsentTest");
}

void SFBXAdServicesBlocker::Init() {
    AdServices::AddInitBlocker(std::make_shared<SFBXAdServicesBlocker>());
}

bool SFBXAdServicesBlocker::ShouldBlock() {
    SFBXWrapper& wrapper = SFBXWrapper::Instance();
    // A true CountryNotRequested() is taken to mean that consent must be asked for here, as the
    // self-test's label also has it.
    if (wrapper.Initialized()) return !wrapper.ConsentCollected() && wrapper.CountryNotRequested();
    wrapper.Init();
    // Blocks even if Init finishes at once; a later call decides by the wrapper's state.
    return true;
}

void SFBXConsentPackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion(
        {{"Ombrelo SFBXConsent", "1.0.10", engine::DateTime{2023, 12, 18}}, {"SFBXConsent Android", "3.1.2"}});
}

IntegrationTestResults SFBXConsentTest::TestIntegration() {
    const SFBXWrapper& wrapper = SFBXWrapper::Instance();
    const auto row = [](const char* words, bool holds) {
        return IntegrationTestResult{fmt::format("{}: {}", words, BoolText(holds)),
                                     SucceededIf(holds, Result::Warning)};
    };
    const IntegrationTestResult initialized = row("SFBX Initialized", wrapper.Initialized());
    // The heading row takes its result from initialization alone.
    return {{name, initialized.result},
            row("Consent should be requested in current country", wrapper.CountryNotRequested()),
            initialized,
            {fmt::format("Consent Collected: '{}'", BoolText(wrapper.ConsentCollected()))}};
}

}  // namespace ombrelo::sfbx
