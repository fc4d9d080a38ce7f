/*
 * Follows the child between the title, map and dress-up scenes and checks which scenes stay loaded
 * on the way. The map can remain underneath while another scene lies over it, so the tests look at
 * both the scene on show and the list of loaded ones. Requests are often made several at a time
 * with no frame in between, because that is how buttons pressed together arrive. The rest covers
 * the title's ad, texture memory, a serialization record and the club's button.
 */
#include "game/shell/SceneButtons.h"
#include "game/shell/TestSerializable.h"
#include "platform/base/ReadFile.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/ads/TestAds.h"
#include "tests/support/ads/TestClub.h"
#include "tests/support/play/OnlinePlayTest.h"

namespace game {
namespace {

using SceneFlowTest = test::PlayTest;

TEST_F(SceneFlowTest, ButtonsPressedTogetherOpenOneOverlayAndCloseItOnce) {
    Start();
    // Kept to prove that the way back leads to this very scene and not to a fresh copy.
    const Ref<Scene> map = Scenes::Active();
    const Ref<Object> asleep = Object::Create("Asleep");
    // The map's objects are hidden under an overlay. One that was already inactive must not be
    // woken when they return.
    asleep->SetActive(false);

    // The first request wins: the second and the one for the dress-up scene are dropped while it
    // is under way.
    GameManager::LoadIntroScene();
    GameManager::LoadIntroScene();
    GameManager::LoadDressupScene();
    Play("until scene 1_Intro; wait 2; expect gone Platforms");
    GameManager::LoadDressupScene();
    Play("wait 1");
    EXPECT_EQ(Scenes::Loaded().size(), 2u);

    GameManager::LoadMapScene();
    GameManager::LoadMapScene();
    Play("until scene 3_Map");
    GameManager::LoadMapScene();
    Play("wait 1; expect shown H_3/OneWheel");
    EXPECT_EQ(Scenes::Loaded(), Refs<Scene>{map});
    EXPECT_FALSE(asleep->IsActive());
}

TEST_F(SceneFlowTest, WithoutAMapBelowTheWayBackIsThroughTheLoadingScene) {
    Start();
    Object::Create("Button").Add<UILoadDressupScene>().LoadDressupScene();
    Play("until scene 4_DressUp; wait 0.5");
    GameManager::LoadIntroScene();
    Play("wait 2; tap MapButton; until scene 2_Loading 1; until shown H_3/OneWheel");
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(SceneFlowTest, TheTitleShowsThePanelAdUntilPlayIsPressed) {
    // This ad does not end by itself, so its going away at the end is the work of the Play button.
    test::InstallTestAds(test::AdOutcome::StaysUp);
    Start({}, "1_Intro");
    const auto club = std::make_shared<ombrelo::TestClub>();
    club->promo = true;
    ombrelo::SubscriptionFacade::SetListener(club);
    Play("until shown Patch 10; tap PlayButton; until gone Patch 1");
}

TEST_F(SceneFlowTest, TheTitleHoldsTheArtThatItShowsAndNoMore) {
    // The logo's art goes with it, and the house's other furniture and animals wait for the map.
    constexpr std::size_t BUDGET = 64 << 20;
    Start({}, "Ombrelo_Intro");
    // Drawn at each stage, so that the art on show there has been used before the bytes are
    // counted against 64 MiB, or 67,108,864.
    Host().Draw();
    Play("until scene 1_Intro; until animation IntroMossling move_idle3");
    Host().Draw();
    Play("tap PlayButton; until shown Opener/Hand; tap TutorialPanelOpenButton; until shown TargetHorizontal");
    Host().Draw();
    RecordProperty("texture_bytes", int(Texture::BytesOnDevice()));
    EXPECT_LE(Texture::BytesOnDevice(), BUDGET);
}

TEST_F(SceneFlowTest, TheSerializationCheckWritesItsRecord) {
    Template::Build({.name = "Check"}, [](Object& object) {
        // The right side of an assignment is evaluated first, so SceneObjectToSerialize is added
        // before TestSerializable. No frame is run, so the record must be written by the time
        // Build returns.
        object.Add<TestSerializable>().sceneObjectToSerialize = object.Add<SceneObjectToSerialize>();
    });
    const Json written = Json::Parse(ReadFile(Application::DataPath(TestSerializable::FILE_NAME)).value());
    EXPECT_EQ(written["integerVal"].AsInteger(), 2);
    EXPECT_EQ(written["floatVal"].AsNumber(), 2.5);
    EXPECT_TRUE(written["boolVal"].AsBool());
}

using TitleClubTest = test::OnlinePlayTest;

TEST_F(TitleClubTest, TheClubsButtonComesWithItsPanelAndAnswersAPressAsTheOthersDo) {
    Start({}, "1_Intro");
    Play("until shown SubscriptionPanel/SubscriptionButton; wait 1");
    EXPECT_EQ(Named("Corners").AllInChildren<engine::Button>(true).size(), 3u) << "privacy, reset and club";

    Play("press SubscriptionButton; wait 0.05");
    EXPECT_LT(Named("SubscriptionButton").LocalScale().y, 1);
    // The sound belongs to the press, as the finger is still down here.
    EXPECT_EQ(TimesHeard("Sounds/UI/Button"), 1);
    Play("release; until shown HeroGroup 20");
}

}  // namespace
}  // namespace game
