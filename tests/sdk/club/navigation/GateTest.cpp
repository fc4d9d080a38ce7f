/*
 * Types birth years into the parental gate and checks its verdict, its display and what closes
 * with it. `Open` waits until the gate's scene is up, the fourth digit judges, and the verdict
 * arrives in `results` through the callback. The gate closes over later frames, so a test waits
 * with `Closes` before it reads the outcome or opens another gate.
 */
#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/core/config/AppConfig.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

using Gate = SubscriptionParentalGateScreen;

class ClubGateTest : public test::SdkTest {
protected:
    ClubGateTest() {
        services.tweens = Tweens::Step;
        RegisterClub();
        // Ages are counted from the year in this text, 2023; the blanks around the date must do no
        // harm.
        AppConfig::info = {.updated_readable = " 2023-05-01 "};
    }

    /// The gate, open, with its results going to `results`.
    Gate& Open() {
        // This only asks for the gate; its scene comes up while frames run.
        Gate::Open([this](bool passed) { results.push_back(passed); });
        EXPECT_TRUE(RunUntil(SubscriptionManager::ParentalGateSceneOpened));
        Gate* gate = Scenes::FindComponent<Gate>();
        EXPECT_TRUE(gate);
        return *gate;
    }

    static void Type(Gate& gate, std::string_view digits) {
        for (const char digit : digits) gate.NumberButtonClicked(digit - '0');
    }

    [[nodiscard]] bool Closes() {
        return RunUntil([] { return !SubscriptionManager::ParentalGateSceneOpened(); });
    }

    static std::string Shown(const Gate& gate) {
        std::string shown;
        for (const auto& view : gate.inputDisplayController->views) {
            // An active dot marks a place still empty, so "201." means three digits typed and one
            // to come.
            shown += view.dot->GetObject().IsActive() ? "." : view.text->Text();
        }
        return shown;
    }

    std::vector<bool> results;
};

TEST_F(ClubGateTest, PassesTheAgesFromEighteenToNinetyNineCountedFromTheServicesYear) {
    const struct {
        const char* year;
        bool passes;
    } cases[] = {{"2005", true},  {"1924", true},  {"1980", true},  {"2006", false},
                 {"1923", false}, {"2024", false}, {"0000", false}, {"9999", false}};
    for (const auto& [year, passes] : cases) {
        Type(Open(), year);
        ASSERT_TRUE(Closes()) << year;
        EXPECT_EQ(results, std::vector<bool>{passes}) << year;
        results.clear();
    }
}

TEST_F(ClubGateTest, DigitsCanBeTakenBackAndTheFourthJudges) {
    Gate& gate = Open();
    // Deleting from an empty input changes nothing.
    gate.DeleteButtonClicked();
    EXPECT_EQ(Shown(gate), "....");
    Type(gate, "201");
    EXPECT_EQ(Shown(gate), "201.");
    gate.DeleteButtonClicked();
    gate.DeleteButtonClicked();
    // Two deletions left only the 2 of "201", so these digits make "298".
    Type(gate, "98");
    EXPECT_EQ(Shown(gate), "298.");
    gate.DeleteButtonClicked();
    gate.DeleteButtonClicked();
    gate.DeleteButtonClicked();
    Type(gate, "1980");
    EXPECT_EQ(Shown(gate), "1980");
    Type(gate, "5");  // judged already
    EXPECT_EQ(Shown(gate), "1980");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ClubGateTest, TheFirstRequesterAloneHearsAndClosingCountsAsAFail) {
    Gate& gate = Open();
    bool second = false;
    // The gate is already up, so this request opens nothing new and its callback is dropped.
    Gate::Open([&](bool) { second = true; });
    gate.Close();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(second);
}

TEST_F(ClubGateTest, AFailClosesTheClubScreenToo) {
    SubscriptionManager::Open();
    ASSERT_TRUE(RunUntil(SubscriptionManager::SubscriptionSceneOpened));
    // From 2023 this is an age of 3, so the gate fails and takes the club screen beneath it along.
    Type(Open(), "2020");
    ASSERT_TRUE(Closes());
    EXPECT_FALSE(SubscriptionManager::SubscriptionSceneOpened());
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace ombrelo
