/*
 * Fills three registries in one call: a template name with the function that builds it, two
 * version classes by type, and two self-tests under the names given here.
 */
#include "sdk/core/CoreStart.h"

#include "platform/scene/Template.h"
#include "sdk/core/privacy/PrivacyPolicyPopup.h"
#include "sdk/core/selftest/BuiltInTests.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

void StartCore() {
    engine::Template::Register(PrivacyPolicyPopupController::TEMPLATE, PrivacyPolicyPopupController::Build);
    PackageVersions::Register<OmbreloBasePackageVersions>();
    PackageVersions::Register<OmbreloIntroPackageVersions>();
    IntegrationTest::Register<DummyTest>("Ombrelo.DummyTest");
    IntegrationTest::Register<OmbreloIntroTest>("Ombrelo.OmbreloIntroTest");
}

}  // namespace ombrelo
