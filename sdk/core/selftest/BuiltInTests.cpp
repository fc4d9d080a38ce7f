/*
 * Checks the build's configuration against the rules for its publisher account. The tests that
 * override TestIntegration read integration_data, which has to be filled before they run, and
 * build their own rows, of which the first carries the verdict. The others override single checks,
 * which the base class runs and turns into rows. A Failed head makes the controller run the tests
 * again later, while a Warning does not.
 */
#include "sdk/core/selftest/BuiltInTests.h"

#include "platform/base/Application.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/logo/LogoScene.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

using namespace engine;
using Result = IntegrationTest::Result;

namespace {

constexpr const char* AD_ID_PERMISSION = "com.google.android.gms.permission.AD_ID";

// Game time, in seconds.
constexpr double DUMMY_THROWS_UNTIL = 10;
// DummyTest passes only beyond this time: a run at 5 s throws, one at 15 s fails and one at 30 s
// passes.
constexpr double DUMMY_FAILS_UNTIL = 25;

struct DefaultPackage {
    const char* argument;
    const char* added;
    const char* missing;
};

constexpr DefaultPackage DEFAULT_PACKAGES[] = {
    {"singular", "Singular package is added", "Singular package is not added"},
    {"firebase_analytics", "Firebase Analytics is added", "Firebase Analytics package is not added"},
    {"stagio_analytics", "Stagio Analytics is added", "Stagio Analytics package is not added"},
    {"vexa_pulse", "VexaPulse is added", "VexaPulse is not added"},
    {"sfbx_consent", "SFBX Consent is added", "SFBX Consent is not added"},
};

// The first entry with the argument decides, and a missing one counts as off. If the same argument
// is listed first as disabled and then as enabled, this gives false but AnyEntryEnabled gives
// true.
bool FirstEntryEnabled(const IntegrationTestDataRoot& list, std::string_view argument) {
    const auto entry = std::ranges::find(list.data, argument, &IntegrationTestData::argument);
    return entry != list.data.end() && entry->enabled;
}

bool AnyEntryEnabled(const IntegrationTestDataRoot& list, std::string_view argument) {
    return std::ranges::any_of(list.data,
                               [&](const auto& entry) { return entry.argument == argument && entry.enabled; });
}

bool IsQuillmoor() {
    return AppConfig::account == AppConfig::ACCOUNT_QUILLMOOR;
}

// Presence is right for Quillmoor and absence for the rest. Quillmoor without it gets a Warning,
// another account with it a Failed.
IntegrationTestResult AdvertisingIdRow(bool present, const char* correct, const char* absent, const char* unexpected) {
    if (present == IsQuillmoor()) return {correct};
    return present ? IntegrationTestResult{unexpected, Result::Failed} : IntegrationTestResult{absent, Result::Warning};
}

}  // namespace

IntegrationTestResults CompliantIntegrationTest::TestIntegration() {
    // Lifts the Pangle rule alone: Ombrelo's iOS build may enable Pangle, while its Android build
    // fails for it, and Facebook fails on both.
    const bool iosException = Application::PLATFORM == "iOS" && AppConfig::account == AppConfig::ACCOUNT_OMBRELO;
    IntegrationTestResults rows{{"Compliant test passed"}};
    if (FirstEntryEnabled(integration_data, "ironsource_mediation_pangle") && !IsQuillmoor() && !iosException) {
        rows.push_back(
            {"Make sure IS Pangle is only allowed on Quillmoor games and Ombrelo games for iOS", Result::Failed});
    }
    if (FirstEntryEnabled(integration_data, "iron_source_mediation_facebook") && !IsQuillmoor()) {
        rows.push_back({"Make sure IS Facebook is only enabled on Quillmoor games", Result::Failed});
    }
    // Only violations add rows, so more than one row means failure. The head is replaced whole
    // because its text changes too.
    if (rows.size() > 1) rows.front() = {"Compliant test failed", Result::Failed};
    return rows;
}

IntegrationTestResults DefaultPackagesIntegrationTest::TestIntegration() {
    IntegrationTestResults rows{{"All default packages are added"}};
    for (const DefaultPackage& package : DEFAULT_PACKAGES) {
        const bool added = AnyEntryEnabled(integration_data, package.argument);
        // Each package gets a row whether it is there or not; a single missing one turns the head.
        rows.push_back({added ? package.added : package.missing, SucceededIf(added, Result::Warning)});
        if (!added) rows.front() = {"Missing some default packages", Result::Warning};
    }
    return rows;
}

IntegrationTestResults AdvertisingIDIntegrationTest::TestIntegration() {
    IntegrationTestResults rows{
        {name},
        AdvertisingIdRow(FirstEntryEnabled(integration_data, "advertising_id"),
                         "Advertising ID setting is set correctly in Generator settings",
                         "It is recommended to enable Advertising ID in Generator settings for Quillmoor games",
                         "Advertising ID setting should be disabled in Generator settings"),
        AdvertisingIdRow(VexaTools::ContainsDataInPackage(AD_ID_PERMISSION),
                         "AD_ID permission is set correctly in Android Manifest settings",
                         "It is recommended to add AD_ID permission in Android Manifest for Quillmoor games",
                         "AD_ID permission should not be present in Android Manifest"),
    };
    // A Quillmoor game with the setting but without the permission has the rows Succeeded and
    // Warning, so the head becomes Warning.
    SetBaseResult(rows);
    return rows;
}

DummyTest::DummyTest() {
    name = "Dummy Test";
    // Both lists hold the same symbol, so its row in the symbol results succeeds.
    scripting_define_symbols = needed_scripting_symbols = {"GEN_DEBUG"};
}

Result DummyTest::CheckIfPackagesWereAdded() {
    if (Time::Now() < DUMMY_THROWS_UNTIL) throw std::runtime_error("Test exception");
    return Result::Succeeded;
}

Result DummyTest::CheckIfConfigsWereLoaded() {
    network_ids = {"DEBUG KEY!"};
    return Result::Succeeded;
}

Result DummyTest::CheckIfPackagesInitialised() {
    return SucceededIf(Time::Now() > DUMMY_FAILS_UNTIL);
}

OmbreloIntroTest::OmbreloIntroTest() {
    name = OmbreloIntroPackageVersions::PACKAGE_NAME;
}

Result OmbreloIntroTest::CheckIfPackagesWereAdded() {
    const SceneDef* first = Scenes::Definition(0);
    // A null definition counts as a failure, and the check must stay ahead of reading the name.
    return SucceededIf(first && first->name == LOGO_SCENE_NAME);
}

}  // namespace ombrelo
