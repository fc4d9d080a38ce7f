/*
 * Runs the self-tests on a countdown, and again until none fails. GetTests reads the test list and
 * builds the tests; OnFrame counts down, hands each of integration_tests to Run and raises events
 * with the rows. Run tells whether the test passed and gathers its scripting symbols into a shared
 * list, which is raised after the last test.
 */
#include "sdk/core/selftest/IntegrationTestController.h"

#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Resources.h"
#include "sdk/core/selftest/BuiltInTests.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;
using Result = IntegrationTest::Result;

// Without the list there are no tests at all, not even the four built-in ones.
std::vector<std::unique_ptr<IntegrationTest>> IntegrationTestController::GetTests() {
    const std::optional<std::string> text = Resources::LoadText(TEST_LIST);
    if (!text) {
        Log::Info("No test integration data file found!");
        return {};
    }
    const auto root = FromJson<IntegrationTestDataRoot>(*text);

    std::vector<std::unique_ptr<IntegrationTest>> tests;
    tests.push_back(std::make_unique<CompliantIntegrationTest>());
    tests.push_back(std::make_unique<DefaultPackagesIntegrationTest>());
    tests.push_back(std::make_unique<AdvertisingIDIntegrationTest>());
    tests.push_back(std::make_unique<AndroidApiLevelTest>());
    for (const IntegrationTestData& entry : root.data) {
        if (entry.enabled && !entry.test_class.empty()) tests.push_back(IntegrationTest::Create(entry.test_class));
    }
    for (const auto& test : tests) test->integration_data = root;
    return tests;
}

void IntegrationTestController::OnFrame() {
    if (all_tests_passed) return;
    timer -= TimeUtils::capped_unscaled_delta_time();
    OnUpdateTimer.Raise(timer);
    if (timer >= 0) return;

    all_tests_passed = true;
    timer = next_timer;
    // The wait doubles after each round: if next_timer is 5, the following waits are 5, 10 and 20.
    next_timer *= 2;

    IntegrationTestResults symbols{{"Scripting Define Symbols"}};
    for (const auto& test : integration_tests) {
        // Run is called for every test, so one failure does not hide the rows of the others.
        if (!Run(*test, symbols)) all_tests_passed = false;
    }
    SetBaseResult(symbols);
    OnUpdateTestResult.Raise(symbols);

    if (!all_tests_passed) return;
    timer = ALL_PASSED;
    OnUpdateTimer.Raise(timer);
}

bool IntegrationTestController::Run(IntegrationTest& test, IntegrationTestResults& symbols) {
    try {
        const IntegrationTestResults rows = test.TestIntegration();
        // A Warning passes. Empty rows make `at` throw, which the handler below counts as a
        // failure.
        const bool passed = rows.at(0).result != Result::Failed;
        OnUpdateTestResult.Raise(rows);
        std::ranges::copy(test.GetScriptingSymbolsResults(), std::back_inserter(symbols));
        return passed;
    } catch (const std::exception& error) {
        // Caught by reference, the error keeps its thrown type, so typeid sees std::runtime_error,
        // for instance, rather than std::exception.
        OnUpdateTestResult.Raise({{test.name.empty() ? "Failed test" : test.name, Result::Failed},
                                  {TypeName(typeid(error)) + ": " + error.what(), Result::Failed}});
        return false;
    }
}

}  // namespace ombrelo
