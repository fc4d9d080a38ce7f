/*
 * Runs the application's own integration tests inside the game and gathers the text of each failed
 * row through OnUpdateTestResult. The fixture subscribes in its constructor, before a controller
 * exists, so no update is missed.
 */
#include "sdk/core/selftest/IntegrationTestController.h"
#include "tests/support/play/OnlinePlayTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using Result = IntegrationTest::Result;

class SelfTestTest : public test::OnlinePlayTest {
protected:
    SelfTestTest() {
        IntegrationTestController::OnUpdateTestResult.Subscribe(this, [this](const IntegrationTestResults& rows) {
            for (const IntegrationTestResult& row : rows) {
                if (row.result == Result::Failed) failures.push_back(row.text);
            }
        });
    }

    std::vector<std::string> failures;
};

TEST_F(SelfTestTest, WithTheServicesEveryOneOfThemPasses) {
    Start();
    Play("wait 5");
    const auto& controller = Object::Create("SelfTests").Add<IntegrationTestController>();
    // Rows reported while the controller was being added do not count, just those of the wait that
    // follows.
    failures.clear();
    Play("wait 6");
    EXPECT_EQ(failures, std::vector<std::string>());
    EXPECT_TRUE(controller.all_tests_passed);
}

TEST_F(SelfTestTest, AClassThatIsNoSelfTestFailsLikeAMissingOne) {
    // The first name belongs to no class, the second to one of another kind. Create must still
    // return an object for both, since the result is used unchecked.
    for (const char* name : {"Ombrelo.Nobody", "Ombrelo.SavedData"}) {
        EXPECT_EQ(IntegrationTest::Create(name)->TestIntegration().at(0).result, Result::Failed);
    }
}

}  // namespace
}  // namespace ombrelo
