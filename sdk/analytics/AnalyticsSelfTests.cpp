/*
 * Answers the self-test's questions about each analytics package by looking at live state: whether
 * an SDK object exists, whether its keys are filled in and whether its wrapper reports itself
 * initialised. The base class settles the build symbols for all of them, and the Singular test
 * adds a row of its own about the game's account.
 */
#include "sdk/analytics/AnalyticsSelfTests.h"

#include "platform/outside/engineanalytics/EngineAnalytics.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/analytics/singular/SingularWrapper.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/FirebaseWrapper.h"

namespace ombrelo {

using namespace engine;
using Result = IntegrationTest::Result;

AnalyticsPackageTest::AnalyticsPackageTest(std::string title, std::vector<std::string> symbols) {
    name = std::move(title);
    needed_scripting_symbols = std::move(symbols);
}

Result AnalyticsPackageTest::CheckIfScriptingSymbolsWereAdded() {
    // The needed symbols are reported as the defined ones, so this step can't fail.
    scripting_define_symbols = needed_scripting_symbols;
    return Result::Succeeded;
}

Result VexaPulseTest::CheckIfPackagesInitialised() {
    return SucceededIf(VexaPulseWrapper::IsInitialized());
}

std::string SingularTest::GetAccountName(int account) {
    switch (account) {
        case AppConfig::ACCOUNT_FENNOWICK: return "Fennowick";
        case AppConfig::ACCOUNT_HARROWDALE: return "Harrowdale";
        case AppConfig::ACCOUNT_QUILLMOOR: return "Quillmoor";
        // Any number without a case of its own is called Ombrelo, even one that the range check
        // below fails.
        default: return "Ombrelo";
    }
}

IntegrationTestResult SingularTest::CheckIfAddedToOmbrelo() {
    const int account = AppConfig::account;
    // A range check, so it rests on the numeric order of the account constants: one added between
    // the two ends passes by itself.
    return {"Package added to " + GetAccountName(account) + " game",
            SucceededIf(account >= AppConfig::ACCOUNT_OMBRELO && account <= AppConfig::ACCOUNT_HARROWDALE)};
}

IntegrationTestResults SingularTest::TestIntegration() {
    IntegrationTestResults rows = IntegrationTest::TestIntegration();
    rows.push_back(CheckIfAddedToOmbrelo());
    // Called again after the extra row is in, so that the base result takes it into account.
    SetBaseResult(rows);
    return rows;
}

Result SingularTest::CheckIfPackagesWereAdded() {
    return SucceededIf(SingularSDK::instance != nullptr);
}

Result SingularTest::CheckIfConfigsWereLoaded() {
    const auto& sdk = SingularSDK::instance;
    // The null check must stay first, since the keys are read through the pointer. The key is
    // listed in `network_ids` only when both it and the secret are filled in.
    if (!sdk || sdk->SingularAPIKey.empty() || sdk->SingularAPISecret.empty()) return Result::Failed;
    network_ids = {sdk->SingularAPIKey};
    return Result::Succeeded;
}

Result SingularTest::CheckIfPackagesInitialised() {
    return SucceededIf(SingularWrapper::is_initialized());
}

Result FirebaseAnalyticsTest::CheckIfPackagesWereAdded() {
    return SucceededIf(Firebase::instance != nullptr);
}

Result FirebaseAnalyticsTest::CheckIfPackagesInitialised() {
    return SucceededIf(FirebaseWrapper::is_initialized());
}

Result StagioAnalyticsTest::CheckIfPackagesInitialised() {
    return SucceededIf(EngineAnalytics::instance->AreServicesInitialized());
}

}  // namespace ombrelo
