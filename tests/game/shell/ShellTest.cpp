/*
 * Checks the parts that outlive a single screen: singletons, the configuration, the music across
 * scene changes, and the clouds. The singleton and cloud tests build their objects by hand on the
 * bare engine, while the music test plays through real scenes. Count looks objects up by name
 * among the active ones, which shows whether a second copy has appeared.
 */
#include "game/screens/scenery/BackgroundMusic.h"
#include "game/screens/scenery/Clouds.h"
#include "game/shell/Config.h"
#include "game/shell/GameManager.h"
#include "tests/support/play/PlayTest.h"

namespace game {
namespace {

// The least a singleton needs; the object made on demand takes its name from TYPE_NAME.
struct Probe : Singleton<Probe> {
    static constexpr const char* TYPE_NAME = "Probe";
};

int Count(std::string_view name) {
    return int(std::ranges::count_if(Scenes::ActiveObjects(),
                                     [name](const Object* object) { return object->Name() == name; }));
}

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, IsMadeOnDemandOnceAndALaterOneStaysOrdinary) {
    EXPECT_FALSE(Probe::Exists());
    Probe& made = Probe::Instance();
    EXPECT_EQ(&Probe::Instance(), &made);
    EXPECT_EQ(made.Name(), "Probe");
    EXPECT_EQ(Count("Probe"), 1);

    // Held as a Ref, which turns false once its target is destroyed, so the check below can tell
    // that the latecomer is still alive.
    const Ref<Probe> later = Object::Create("Later").Add<Probe>();
    RunFrames(2);
    EXPECT_EQ(&Probe::Instance(), &made);
    EXPECT_TRUE(later);
}

TEST_F(SingletonTest, AConfigThatWakesPutsBackWhatShips) {
    Config::CHEAT = true;
    Config::GIFT_WAITTIME = 5;
    RunFrames(1);
    EXPECT_TRUE(Config::CHEAT) << "the values need no component";

    // The values are static, and waking the component resets them at once, without a frame being
    // run.
    Object::Create("Settings").Add<Config>();
    EXPECT_FALSE(Config::CHEAT);
    EXPECT_EQ(Config::GIFT_WAITTIME, 90);
    EXPECT_EQ(Config::DEFAULT_CHARS.at(2), "Raccoon");
    EXPECT_EQ(Config::PriceOf("Raccoon"), 10);
    // A price of 0 means free, while a name that is not for sale gives no price at all.
    EXPECT_EQ(Config::PriceOf("Mossling"), 0);
    EXPECT_EQ(Config::PriceOf("Kitty"), std::nullopt);
}

using MusicTest = test::PlayTest;

TEST_F(MusicTest, TheFirstTunePlaysOnThroughEveryScene) {
    // With the tutorial finished, the play button leads straight to the map.
    Start({{"tutorial_finished", "1"}}, "1_Intro");
    Play("until shown PlayButton; tap PlayButton; until scene 3_Map; wait 1");
    GameManager::LoadIntroScene();
    Play("until scene 1_Intro; wait 1");
    GameManager::LoadMapScene();
    Play("until scene 3_Map; wait 1");
    // Both scenes have been entered twice by now. One object and one start of the theme show that
    // the music was neither doubled nor begun again.
    EXPECT_EQ(Count("BackgroundMusic"), 1);
    EXPECT_EQ(TimesHeard("Music/Theme"), 1);
}

using CloudTest = test::EngineTest;

TEST_F(CloudTest, StartInTheirFieldAndThoseFlyingUpOrRightComeRoundAgain) {
    Template::Register("Test/Cloud", [](Object& object) {
        object.Add<SpriteRenderer>();
        object.Add<Cloud>();
    });
    auto& maker = Object::Create("Field").Add<CloudMaker>();
    maker.cloudSprites = {SpriteId()};
    maker.cloudTemplate = "Test/Cloud";
    // The maker creates its clouds in this first frame, so the sprites and the template have to be
    // set before it.
    RunFrames(1);

    ASSERT_EQ(maker.clouds.size(), 10u);
    for (const Cloud* made : maker.clouds) {
        const Vec3 at = made->GetObject().LocalPosition();
        EXPECT_LE(std::abs(at.x), 10);
        EXPECT_LE(std::abs(at.y), 10);
        EXPECT_GE(at.z, 0.1f);
        EXPECT_LE(at.z, 5);
    }

    for (const Cloud::FlyDir direction : {Cloud::FlyDir::Up, Cloud::FlyDir::Right}) {
        Object& object = Object::Create("Drifter");
        Cloud& drifter = object.Add<SpriteRenderer>().GetObject().Add<Cloud>();
        drifter.flyDirection = direction;
        drifter.Initialize(SpriteId(), 10, 10);
        // Just inside the border at 10, so half a second of flight takes the cloud across and it
        // comes back in near -10. The coordinate it does not fly along must stay as it was.
        object.SetLocalPosition({9.99f, 9.99f, 1});
        RunSeconds(0.5f);
        const Vec3 at = object.LocalPosition();
        if (direction == Cloud::FlyDir::Up) {
            EXPECT_LT(at.y, -9.5f);
            EXPECT_FLOAT_EQ(at.x, 9.99f);
        } else {
            EXPECT_LT(at.x, -9.5f);
            EXPECT_FLOAT_EQ(at.y, 9.99f);
        }
    }
}

}  // namespace
}  // namespace game
