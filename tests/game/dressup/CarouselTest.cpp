/*
 * Drives the ring of animals on the dress-up stage with presses, keys and buttons, and checks
 * which animal ends up in front and what it costs. Open starts the game from saved keys and waits
 * out the opening turn, so a test begins with the ring at rest. Most gestures are followed by half
 * a second of waiting, after which the ring has to be enabled again with its front animal exactly
 * in place. The purchase tests then compare the diamonds saved with the locks that are left.
 */
#include "StageTest.h"
#include "game/shell/Config.h"
#include "platform/render/text/TextRenderer.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/ads/TestAds.h"

namespace {

using namespace game;
using ombrelo::SavedData;

class CarouselTest : public test::StageTest {
protected:
    void ExpectAtRestBefore(const std::string& animal) {
        EXPECT_EQ(Ring().State(), Carousel::CarouselState::STATE_ENABLED);
        EXPECT_EQ(Front().Name(), animal);
        EXPECT_LT(glm::distance(Front().GetObject().Position(), Vec3(0, 0, -4)), 0.001f) << animal;
    }

    // Ask this of locked animals only, as an owned one has no lock to look up. A price that exists
    // but is switched off counts as not shown.
    static bool ShowsPrice(const std::string& animal) {
        return Named<TextRenderer>(animal + "_DressupDiamondLock/Body/Tag/Price").IsRunning();
    }
};

TEST_F(CarouselTest, TellsSwipesFromTaps) {
    Open({{"active_dressup_char", "9"}});
    ExpectAtRestBefore("Mossling");

    // The cases run on from one another. A move of 20 to the side is still a tap and 21 is a
    // swipe: from Mossling right to Unicorn, and back again. A move that is mainly vertical stays
    // a tap even at 30 to the side, and the last case wraps round from Mossling to Bunny.
    const struct {
        const char* way;
        const char* front;
        bool isTap;
    } cases[] = {
        {"20,0", "Mossling", true},    {"21,0", "Unicorn", false}, {"-21,0", "Mossling", false},
        {"-30,-90", "Mossling", true}, {"-90,30", "Bunny", false},
    };
    for (const auto& [way, front, isTap] : cases) {
        const int moodsBefore = TimesHeard("Moods/");
        Play(fmt::format("press screen:640,250; move by:{}; release; wait 0.5", way));
        ExpectAtRestBefore(front);
        EXPECT_EQ(TimesHeard("Moods/") - moodsBefore, isTap ? 1 : 0) << way;
    }
}

TEST_F(CarouselTest, NoTouchStopsATurn) {
    Open();
    // The tap falls into the turn that the key began. It must neither stop the ring nor open a
    // popup for the animal passing by.
    Play("key right; tap screen:640,250; wait 0.5");
    ExpectAtRestBefore("Bunny");
    Play("expect gone ConfirmButton");

    // Two steps from Bunny: the key brings Raccoon, and the swipe made during that turn goes on to
    // Cat.
    Play("key right; press screen:640,250; move by:-80,0 0.05; release; wait 0.5");
    ExpectAtRestBefore("Cat");
}

TEST_F(CarouselTest, TurnsTheShortWayAndKeepsTheAnimalsFacingUs) {
    Open({{"active_dressup_char", "6"}});
    ASSERT_EQ(Front().Angle(), 330);
    Play("tap NextButton");
    for (int frame = 0; frame < 30; ++frame) {
        Play("wait 0.017");
        // The turn runs from 330 degrees over 0 to 10, which is 350 give or take 20. The long way
        // round would leave that band at once.
        EXPECT_LE(std::abs(DeltaAngle(350, Ring().GetObject().LocalRotation().y)), 20.001f);
        // The animal's world rotation stays at 0, so it has to turn against the ring by as much as
        // the ring turns.
        EXPECT_NEAR(DeltaAngle(0, Named("Carousel/Cat").Rotation().y), 0, 0.01f);
    }
    ExpectAtRestBefore("Sheep");

    Leave();
    Enter();
    ExpectAtRestBefore("Sheep");
}

TEST_F(CarouselTest, OnlyWhatIsNotBoughtIsDarkAndOnlyTheFrontShowsItsPrice) {
    // Mossling is owned without any key, and the animal named Cat on the ring is unlocked by the
    // Kitty key.
    Open({{"Purchase_Char_Kitty", "1"}, {"Purchase_Char_Fox", "1"}, {"active_dressup_char", "1"}});
    for (const CarouselCharacter* animal : Ring().GetObject().AllInChildren<CarouselCharacter>()) {
        const bool owned = animal->Name() == "Mossling" || animal->Name() == "Cat" || animal->Name() == "Fox";
        EXPECT_EQ(animal->GetObject().Require<SkeletonAnimation>().fillPhase, owned ? 0 : 0.5f) << animal->Name();
        EXPECT_EQ(animal->GetObject().InChildren<CarouselDiamondLock>() == nullptr, owned) << animal->Name();
        if (!owned) {
            EXPECT_EQ(ShowsPrice(animal->Name()), animal->Name() == "Bunny");
        }
    }
    Play("key right");
    EXPECT_FALSE(ShowsPrice("Bunny"));
    EXPECT_TRUE(ShowsPrice("Raccoon"));
}

TEST_F(CarouselTest, AnAdMakesUpTheLastDiamondAndOnlyAConfirmationSpends) {
    test::InstallTestAds(test::AdOutcome::Completed);
    Open({{"dia", "9"}, {"active_dressup_char", "2"}});
    // Raccoon costs 10. With 9 the tap is refused and an ad is offered, which brings the tenth;
    // cancelling the purchase then leaves all 10 in place.
    Play(R"(expect animation Raccoon_DressupDiamondLock TooDear
            tap Carousel/Raccoon; expect animation Raccoon_DressupDiamondLock Refusing
            wait 0.6; expect shown GetDiamondsPopup/Body/Window
            tap ConfirmButton; until text DiamondsBar 10
            until animation Raccoon_DressupDiamondLock Affordable 2
            wait 0.6; tap Carousel/Raccoon; wait 0.6; tap CancelButton; wait 0.6; expect saved dia 10)");
    EXPECT_TRUE(Front().IsLocked());

    // The ring may turn behind the popup, but what is bought is what the popup shows.
    Play("tap Carousel/Raccoon; wait 0.6; key right; tap ConfirmButton; wait 0.6; expect saved dia 0");
    EXPECT_EQ(SavedData::GetInt("Purchase_Char_Raccoon"), 1);
    EXPECT_FALSE(SavedData::HasKey("Purchase_Char_Cat"));
    EXPECT_FALSE(Named<CarouselCharacter>("Carousel/Raccoon").IsLocked());
}

TEST_F(CarouselTest, SmallHandsLoseNoDiamondAndLeaveTheRingAtRest) {
    constexpr int DIAMONDS = 100;
    Open({{"dia", std::to_string(DIAMONDS)}});
    // A random tap on it would leave the stage.
    Named("MapButton").SetActive(false);
    for (int round = 0; round < 30; ++round) {
        Play("monkey 10; wait 0.5");
        // Any animal may be in front by now, so the name is taken from the ring itself; what
        // counts is that the ring is enabled and in position.
        ExpectAtRestBefore(Front().Name());
    }

    int spent = 0;
    // Adds up the prices of whatever is unlocked. Each price is dereferenced, so an unlocked
    // animal on the ring needs an entry in Config.
    for (const CarouselCharacter* animal : Ring().GetObject().AllInChildren<CarouselCharacter>())
        spent += animal->IsLocked() ? 0 : *Config::PriceOf(animal->Name());
    // Makes sure that something was bought at all; with nothing spent, the comparison below would
    // hold trivially.
    EXPECT_GT(spent, 0);
    EXPECT_EQ(SavedData::GetInt("dia"), DIAMONDS - spent);
}

}  // namespace
