/// Runs the self-tests five seconds after it starts, and again after 10, 20, 40 ... seconds until a run passes. It
/// belongs on the debug console's view of them.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "sdk/core/selftest/IntegrationTest.h"

namespace ombrelo {

class IntegrationTestController : public engine::Component {
public:
    static constexpr const char* TEST_LIST = "Ombrelo/integration_tests";
    static constexpr float ALL_PASSED = -1;

    /// Each frame, with the seconds until the next run; at last with `ALL_PASSED`.
    static inline engine::Event<float> OnUpdateTimer;

    /// In each run, with the rows of every test, and then with those of the build symbols.
    static inline engine::Event<const IntegrationTestResults&> OnUpdateTestResult;

    std::vector<std::unique_ptr<IntegrationTest>> integration_tests;
    float timer = 5;
    float next_timer = 10;
    bool all_tests_passed = false;

    /// The built-in tests, then those that the list names; none without a list.
    static std::vector<std::unique_ptr<IntegrationTest>> GetTests();

private:
    void OnStart() override { integration_tests = GetTests(); }
    void OnFrame() override;

    /// False if it failed.
    static bool Run(IntegrationTest& test, IntegrationTestResults& symbols);
};

}  // namespace ombrelo
