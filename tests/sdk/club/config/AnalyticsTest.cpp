/*
 * Follows club analytics from a call in the game to what Firebase is given and what listeners
 * hear. Two paths are kept apart: sent holds the events logged to Firebase, heard the names raised
 * through TrackedEvent. An opening of the club takes the first path, where it waits for Firebase
 * and the settings and is then held to a quota; sub-events and the AB test report take the second.
 * The fixture prepares saved data and a loaded app configuration before it adds the club
 * configuration.
 */
#include <gmock/gmock.h>

#include "platform/outside/firebase/FirebaseStandIn.h"
#include "platform/scene/Object.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/analytics/SubscriptionABTesting.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/FirebaseWrapper.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;

using Analytics = SubscriptionFirebaseAnalytics;
using Placement = SubscriptionButtonPlacement;
using Sent = FirebaseStandIn::LoggedEvent;

constexpr const char* OPENED = "opened_subscription_panel";

class ClubAnalyticsTest : public test::SdkTest {
protected:
    ClubAnalyticsTest() {
        RegisterClub();
        SavedData::Init();
        AppConfig::info.emplace();
        AppConfig::settings.emplace();
        AppConfig::SetState(AppConfig::STATE_LOADED);
        Object::Create("SubscriptionDataConfig").Add<SubscriptionDataConfig>();
        Analytics::TrackedEvent.Subscribe(this, [this](const std::string& name) { heard.push_back(name); });
    }

    /// A club configuration whose settings allow the opening of the club screen `times` times, or that has no
    /// settings at all.
    static void Apply(std::optional<int> times) {
        const std::string quota =
            fmt::format(R"({{"trackedEvents":[{{"ev":"{}","mev":{},"en":true}}]}})", OPENED, times.value_or(0));
        // The quota is JSON held as a string inside JSON: Dump adds the quotes and escapes those
        // within. Without a value the whole settings key is left out, which is not the same as a
        // quota of 0.
        const std::string settings =
            times ? fmt::format(R"(,"settings":[{{"firebase_tracking_config":{}}}])", Json(quota).Dump()) : "";
        SubscriptionDataConfig::instance->InitData(R"({"version":"1.1")" + settings + "}");
    }

    void StartFirebase() {
        Object::Create("Firebase").Add<FirebaseWrapper>();
        ASSERT_TRUE(RunUntil(FirebaseWrapper::is_initialized));
    }

    // Refers to the queue itself, so later events show up here without another look. The tests
    // never empty it, and each check counts everything sent so far.
    std::deque<Sent>& sent = FirebaseStandIn::Installed().events;
    std::vector<std::string> heard;
};

TEST_F(ClubAnalyticsTest, OpeningTheClubIsSentOnceFirebaseAndTheSettingsAreThereAndWithinItsQuota) {
    Apply(std::nullopt);
    // Made before Firebase and any settings are there, this opening is kept and not dropped. It
    // later uses one of the two sends that Apply(2) allows; the title opening uses the other, and
    // the third call finds the quota spent.
    Analytics::OnUserOpenSubscriptionPanel(Placement::intro, "");
    StartFirebase();
    RunSeconds(1);
    EXPECT_THAT(sent, ElementsAre()) << "without settings it waits";

    Apply(2);
    RunSeconds(0.2f);
    Analytics::OnUserOpenSubscriptionPanel(Placement::intro, "title");
    Analytics::OnUserOpenSubscriptionPanel(Placement::none, "");  // the loading panel's retry
    RunSeconds(0.2f);
    EXPECT_THAT(sent, ElementsAre(Sent{OPENED, {{"placement", "intro"}}},
                                  Sent{OPENED, {{"placement", "intro"}, {"sub_placement", "title"}}}));
    // The placement is remembered even from an opening that was not sent.
    EXPECT_EQ(Analytics::Placement(), "none");
    EXPECT_EQ(
        TimesLogged("FirebaseTracking::OnUserOpenSubscriptionPanel - SubscriptionButtonPlacement should not be None!"),
        1);

    // Every configuration that is applied counts afresh.
    Apply(1);
    // With a fresh quota of 1 an opening without a placement does go out, so it was the spent
    // quota that held the earlier one back.
    Analytics::OnUserOpenSubscriptionPanel(Placement::none, "");
    RunSeconds(0.2f);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back(), (Sent{OPENED, {{"placement", "none"}}}));
    EXPECT_THAT(heard, ElementsAre()) << "the opening is no sub-event";
}

TEST_F(ClubAnalyticsTest, SubEventsAreOnlyHeardAndNeverSent) {
    StartFirebase();
    Apply(9);
    Analytics::ParentalGateFailed();
    Analytics::SignOutClick();
    RunSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("parental_gate_failed", "sign_out_click"));
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(ClubAnalyticsTest, TheABTestIsReportedOnceWhenTheGameHasSetItUp) {
    constexpr const char* SAVE_KEY = "club_ab_reported";
    SavedData::first_run = false;
    SavedData::SetInt(ABTesting::KEY_AB_TEST_ID, 11);
    SubscriptionABTesting::AutoInit();
    std::vector<bool> initialized;
    SubscriptionABTesting::OnInitialized.Subscribe(this, [&](bool state) { initialized.push_back(state); });

    // Init announces that the test is ready, but no save key has been given yet, so nothing is
    // reported until Setup.
    ABTesting::Init();
    EXPECT_THAT(initialized, ElementsAre(true));
    EXPECT_EQ(TimesLogged("Subscription AB testing local save ID not set. Aborting..."), 1);
    EXPECT_THAT(heard, ElementsAre());

    SubscriptionABTesting::Setup(12, SAVE_KEY);  // another test than the player's
    EXPECT_THAT(heard, ElementsAre());
    // The first pass reports; the second adds no event, and the save key then holds 1.
    for (int i = 0; i < 2; ++i) SubscriptionABTesting::Setup(11, SAVE_KEY);
    EXPECT_THAT(heard, ElementsAre("ab_testing_init"));
    EXPECT_EQ(SavedData::GetInt(SAVE_KEY), 1);
}

}  // namespace
}  // namespace ombrelo
