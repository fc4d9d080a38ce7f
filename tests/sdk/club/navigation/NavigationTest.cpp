/*
 * Follows the player's ways into and out of the club: its screens, signing out, and the buttons
 * that lead there. The fixture gathers the names of tracked analytics events in `heard`, and
 * `Configure` switches the club on or off as a downloaded configuration would. Buttons react to
 * that switch, while screens are scenes that load and unload over frames, so the tests wait for
 * them with `Opens` or `RunUntil`.
 */
#include <gmock/gmock.h>

#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Elements.h"
#include "sdk/ads/AdServices.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/EntryButtons.h"
#include "sdk/club/navigation/StartPanel.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/core/club/StartScene.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;

using Manager = SubscriptionManager;

class ClubNavigationTest : public test::SdkTest {
protected:
    ClubNavigationTest() {
        services.tweens = Tweens::Step;
        RegisterClub();
        // `Configure` works through the static `instance`, so this component has to exist before
        // it is called.
        Object::Create("SubscriptionDataConfig").Add<SubscriptionDataConfig>();
        SubscriptionFirebaseAnalytics::TrackedEvent.Subscribe(
            this, [this](const std::string& name) { heard.push_back(name); });
    }

    /// Applies a downloaded configuration in which the club is on or off for this game.
    static void Configure(bool enabled) {
        // Set before `InitData`, so that the data are taken in as the server's.
        SubscriptionDataConfig::isLoadedFromServer = true;
        // Doubled braces are literal ones for fmt, and the bool is written as `true` or `false`,
        // which is valid JSON as it stands.
        SubscriptionDataConfig::instance->InitData(fmt::format(
            R"({{"version":"1.1","games":[{{"bundle":"com.ombrelo.boughstead","active":{},"android":true}}]}})",
            enabled));
    }

    [[nodiscard]] bool Opens(const std::function<bool()>& opened) {
        // Once the scene is open, half a second more passes before the test goes on; the comma
        // makes the whole expression true.
        return RunUntil(opened) && (RunSeconds(0.5f), true);
    }

    static std::size_t Loaded(const std::string& name) {
        return std::size_t(std::ranges::count(Scenes::Loaded(), name, &Scene::Name));
    }

    RectTransform& canvas = AddCanvas(Object::Create("Canvas")).GetRect();
    std::vector<std::string> heard;
};

TEST_F(ClubNavigationTest, TheClubScreenOpensOnceAndStaysWhileTheGateIsUp) {
    Manager::Open();
    // Asked again before the first request has loaded, and once more below when the screen is up;
    // neither may load a second copy.
    Manager::Open();
    ASSERT_TRUE(Opens(Manager::SubscriptionSceneOpened));
    Manager::Open();
    RunFrames(3);
    EXPECT_EQ(Loaded(Manager::SUBSCRIPTION_SCENE_NAME()), 1u);

    // Starts as true, so that the false expected below can only come from the callback.
    bool passed = true;
    SubscriptionParentalGateScreen::Open([&](bool result) { passed = result; });
    ASSERT_TRUE(Opens(Manager::ParentalGateSceneOpened));
    // With the gate on top this call leaves the club screen open.
    Manager::CloseSubscriptionScene();
    RunSeconds(1);
    EXPECT_TRUE(Manager::SubscriptionSceneOpened());

    Scenes::FindComponent<SubscriptionParentalGateScreen>()->Close();
    ASSERT_TRUE(RunUntil([] { return !Manager::ParentalGateSceneOpened(); }));
    EXPECT_FALSE(passed);
    // Closing the gate by hand, unlike typing a wrong year, leaves the club screen where it is.
    EXPECT_TRUE(Manager::SubscriptionSceneOpened());
    Manager::CloseSubscriptionScene();
    ASSERT_TRUE(RunUntil([] { return !Manager::SubscriptionScenesOpened(); }));
    // Two events for two calls to close, though the first of them closed nothing.
    EXPECT_THAT(heard, ElementsAre("closed_subscription_panel", "closed_subscription_panel"));
}

TEST_F(ClubNavigationTest, SigningOutSendsTheAdsBackToTheirConfigurationAndOnlyTheUsersIsReported) {
    for (const bool manual : {false, true}) {
        // Set afresh in each round, so that the state checked below is the work of this `SignOut`.
        AdServices::SetState(AdServices::STATE_DISABLED);
        Manager::SignOut(manual);
        EXPECT_EQ(AdServices::State(), AdServices::STATE_LOADING_CONFIG);
    }
    EXPECT_THAT(heard, ElementsAre("sign_out_click"));
}

TEST_F(ClubNavigationTest, TheJoinButtonIsThereExactlyWhileTheClubIsOn) {
    Button& join = AddButton(canvas, "Join", {});
    join.GetObject().Add<SubscriptionJoinButton>();
    // The button hides as soon as the component is added, with no frame run in between.
    EXPECT_FALSE(join.GetObject().IsActiveSelf()) << "the built-in configuration has the club off";
    EXPECT_THAT(heard, ElementsAre());

    for (const bool enabled : {true, false, true}) {
        Configure(enabled);
        EXPECT_EQ(join.GetObject().IsActiveSelf(), enabled);
    }
    // Three configurations give three events, though the button shows under only two of them; the
    // hidden start gave none.
    EXPECT_THAT(heard, ElementsAre("subscription_button_imp", "subscription_button_imp", "subscription_button_imp"));

    join.OnClick.Raise();
    ASSERT_TRUE(Opens(Manager::SubscriptionSceneOpened));
    EXPECT_EQ(heard.back(), "subscription_button_click");
    EXPECT_EQ(SubscriptionFirebaseAnalytics::Placement(), "intro");
}

TEST_F(ClubNavigationTest, TheStartPanelGoesBesideItsControllerWithTheJoinButton) {
    int dressed = 0;
    // The hook counts how often a start button is dressed.
    club::dressStartButton = [&dressed](Button&) { ++dressed; };
    const auto place = [this](bool leaveButton) -> Object* {
        RectTransform& corners = AddRect(canvas, "Corners");
        // Set right after the component is added and before frames run, so the controller finds
        // the flag when it places the panel.
        AddRect(corners, "StartScene").GetObject().Add<StartSceneController>().disable_default_subscription_panel =
            leaveButton;
        RunFrames();
        // The panel is looked for under `corners`, the parent of the controller's object, so it
        // stands beside the controller and not inside it.
        Object* panel = corners.GetObject().FindChild("SubscriptionPanel");
        return panel ? panel->FindChild("SubscriptionButton") : nullptr;
    };

    // The controller activates the button, which stays only while the club is on.
    Object* button = place(false);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsActiveSelf()) << "the built-in configuration has the club off";
    // The button has been awake once, so it follows the configuration from then on.
    Configure(true);
    EXPECT_TRUE(button->IsActiveSelf());
    button->Require<Button>().OnClick.Raise();
    ASSERT_TRUE(Opens(Manager::SubscriptionSceneOpened));
    EXPECT_EQ(heard.back(), "subscription_button_click");

    // Told to leave it as it is, the controller does not wake it, whatever the configuration says.
    Object* left = place(true);
    ASSERT_TRUE(left);
    Configure(true);
    // This button was never woken, so even a configuration with the club on does not show it.
    EXPECT_FALSE(left->IsActiveSelf());
    // Both panels had their button dressed, the sleeping one included.
    EXPECT_EQ(dressed, 2);
}

TEST_F(ClubNavigationTest, WhereTheClubIsOffTheOtherButtonsShowOnceTheGameWantsThem) {
    Configure(false);
    Button& info = AddButton(canvas, "Info", {});
    info.GetObject().Add<SubscribedInfoButton>().buttonImage = info.GetObject().Get<Image>();
    Button& login = AddButton(canvas, "Login", {});
    login.GetObject().Add<SubscriptionLoginButton>().buttonImage = login.GetObject().Get<Image>();
    // Both buttons hide themselves when their components are added, even with the club off; the
    // game has to activate them.
    EXPECT_FALSE(info.GetObject().IsActiveSelf());
    EXPECT_FALSE(login.GetObject().IsActiveSelf());

    info.GetObject().SetActive(true);
    login.GetObject().SetActive(true);
    EXPECT_TRUE(info.GetObject().Get<Image>()->IsEnabled());
    Configure(true);
    RunFrames();
    // Here the image is switched off, where the join button deactivates its whole object.
    EXPECT_FALSE(info.GetObject().Get<Image>()->IsEnabled()) << "the join button serves where the club is on";
    EXPECT_FALSE(login.GetObject().Get<Image>()->IsEnabled());

    // Without the check of whether the club is on, the screen opens where it is off too.
    Configure(false);
    RunFrames();
    info.OnClick.Raise();
    ASSERT_TRUE(Opens(Manager::SubscriptionSceneOpened));
    Manager::UnloadSubscriptionScene();
    // The next button's click should start from no open club scene, so the unloading is waited
    // out.
    ASSERT_TRUE(RunUntil([] { return !Manager::SubscriptionScenesOpened(); }));

    login.OnClick.Raise();
    // The login button leads through the gate first; 1980 passes it, and the sign-in scene
    // follows.
    ASSERT_TRUE(Opens(Manager::ParentalGateSceneOpened));
    for (const int digit : {1, 9, 8, 0})
        Scenes::FindComponent<SubscriptionParentalGateScreen>()->NumberButtonClicked(digit);
    ASSERT_TRUE(RunUntil(Manager::SignInSceneOpened));
}

}  // namespace
}  // namespace ombrelo
