/*
 * Plays the real map and checks how one animal, and once all nine, walks, climbs, plays, falls and
 * recovers. The cases script touches and waits through Play and then compare states, clips and
 * positions. A house or position that is to be read from storage has to be written before the map
 * loads, so cases call Furnish before Start, or Reload after it. The expected numbers fit a lower
 * and an upper storey, with the upper planks at a height of 3.4 and the ladders at x = 1.95 and x
 * = -1.95.
 */
#include "AnimalsTest.h"
#include "content/house/Furniture.h"
#include "game/screens/camera/CameraController.h"
#include "game/shell/Layers.h"
#include "game/world/rewards/Reward.h"

namespace test {
namespace {

class CharacterTest : public AnimalsTest {
protected:
    // An item must be neither reserved by an animal on its way nor in use by one.
    static bool IsLetGo(const Item& item) { return !item.IsTargeted() && !item.Occupied(); }

    // Both conditions have to hold in the same frame within 5 seconds, since an animal may be idle
    // in name while it is not yet on a plank.
    void ExpectToComeToRest() {
        EXPECT_TRUE(PlayUntil([] { return Mossling().State() == STATE_IDLE && StandsOnAPlank(Mossling()); }, 5));
    }
};

TEST_F(CharacterTest, WalksOnPlanksClimbsOnTheLadderAndPlaysInsideThePiece) {
    Start();
    ASSERT_TRUE(MosslingReaches(STATE_SEEKING_OBJECT));
    const double setOut = Time::Now();
    auto& skeleton = Named<SkeletonAnimation>("Mossling");
    std::vector<std::string> clips;
    for (Play("wait 0.05"); Mossling().State() == STATE_SEEKING_OBJECT; Play("wait 0.017")) {
        // Records a clip only when it differs from the last one, so the list is the order of the
        // clips and not one entry per frame.
        if (clips.empty() || clips.back() != skeleton.CurrentName()) clips.push_back(skeleton.CurrentName());
        if (clips.back() == "move_clibing") {
            // On the ladder the animal is between planks, so its distance from the ladder's middle
            // is checked instead.
            EXPECT_NEAR(PlaceOf(Mossling()).x, 1.95, 0.051);
        } else {
            EXPECT_TRUE(StandsOnAPlank(Mossling()));
        }
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"move_walkRight", "move_clibing", "move_walkLeft"}));
    // The route is 2.25 to the ladder, 3.4 up and 1.95 back to the wheel at 2 units a second: 7.6
    // / 2 = 3.8 seconds.
    EXPECT_NEAR(Time::Now() - setOut, (2.25 + 3.4 + 1.95) / 2, 0.15);

    ASSERT_TRUE(MosslingReaches(STATE_INTERACTING));
    const auto& wheel = Named<SkeletonAnimation>("H_3/OneWheel");
    // The animal is drawn between the back and the front of the wheel, so it needs the same layer
    // and an order between the two.
    EXPECT_EQ(skeleton.sortingLayer, wheel.sortingLayer);
    EXPECT_GT(skeleton.sortingOrder, wheel.sortingOrder);
    EXPECT_LT(skeleton.sortingOrder, wheel.FrontOrder());

    ASSERT_TRUE(MosslingReaches(STATE_IDLE));
    EXPECT_GT(skeleton.sortingLayer.rank, wheel.sortingLayer.rank);
    // The saved height is 0.5 above the plank: 3.4 + 0.5 = 3.9.
    EXPECT_NEAR(FromJson<Vec3>(ombrelo::SavedData::GetJSON("Mossling_position")).y, 3.9, 0.03);
}

TEST_F(CharacterTest, PlaysWithEveryPieceWhenDroppedOntoItAndCanBePickedOutOfIt) {
    Start();
    for (const content::Furniture& piece : content::FURNITURE) {
        SCOPED_TRACE(piece.name);
        // The house is written first and takes effect with the Reload after it.
        Furnish({{"H_1", std::string(piece.name)}});
        Reload({{"Mossling_position", R"({"x":0,"y":0.5,"z":0})"}});
        Play("wait 0.5; press Mossling; move world:4.5,2; wait 0.2; release");
        Play(fmt::format("until animation Mossling obj_int_{} 2; wait 1.5", piece.interaction));
        EXPECT_EQ(PlaceOf(Mossling()), PlaceOf(Named<Platform>("H_1")));

        Play("press Mossling; wait 0.1; expect animation Mossling move_pickedUp");
        // Picking the animal up must free both the plank and the piece on it, or neither could be
        // used again.
        EXPECT_TRUE(IsLetGo(Named<Platform>("H_1")) && IsLetGo(*Named<Platform>("H_1").treeObject));
        Play(fmt::format("release; until animation Mossling obj_int_{} 2", piece.interaction));
        EXPECT_TRUE(PlayUntil([] { return Scenes::FindComponent<Reward>() != nullptr; }, 5));
    }
}

TEST_F(CharacterTest, LetsGoWhenItsPieceOrThePlankOfThatIsDestroyed) {
    Start();
    // Five stages, each with the piece or its whole plank destroyed, make ten cases. The house is
    // written anew for each, because the case before has wrecked it.
    for (const CharacterState stage : {STATE_SEEKING_OBJECT, STATE_START_INTERACTION, STATE_SNAPPING_TO_OBJECT,
                                       STATE_INTERACTING, STATE_FINISH_INTERACTION}) {
        for (const bool wholePlank : {false, true}) {
            SCOPED_TRACE(fmt::format("state {}, whole plank {}", int(stage), wholePlank));
            Furnish({{"H_1", "Sofa"}});
            Reload({{"Mossling_position", ""}});
            ASSERT_TRUE(MosslingReaches(stage));
            if (wholePlank) {
                ThrowAway("H_1");
            } else {
                Named("H_1/Sofa").Destroy();
            }
            Play("wait 0.5");
            ExpectToComeToRest();
            EXPECT_EQ(Named<Renderer>("Mossling").sortingLayer, layers::ANIMALS);
            // A reservation left on any remaining plank would keep it from being used.
            for (const Platform* platform : Tree::instance->GetGraph().GetPlatforms()) EXPECT_TRUE(IsLetGo(*platform));
        }
    }
}

TEST_F(CharacterTest, GivesUpAPieceThatIsCarriedOffAndFindsItAgain) {
    Start();
    ASSERT_TRUE(MosslingReaches(STATE_SEEKING_OBJECT));
    // Held by reference, since the wheel leaves H_3 and could no longer be found by that path.
    const Ref<TreeObject> wheel = Named<TreeObject>("H_3/OneWheel");
    Play("press H_3/OneWheel; wait 1.2; move world:-3.9,1");
    EXPECT_TRUE(IsLetGo(*wheel));
    ExpectToComeToRest();
    Play("release; until animation Mossling obj_int_wheel");
    EXPECT_NEAR(PlaceOf(Mossling()).x, -3.9, 0.05);
}

TEST_F(CharacterTest, TakesTheOtherLadderAndFallsOffOneThatIsTakenAway) {
    Start();
    ASSERT_TRUE(MosslingReaches(STATE_SEEKING_OBJECT));
    ThrowAway("V_1");
    // Checked without a frame in between: the animal must take a new route at once instead of
    // stopping.
    EXPECT_EQ(Mossling().State(), STATE_SEEKING_OBJECT);
    // The climb of 3.4 takes 1.7 seconds at 2 units a second, so after 1 second it is still on the
    // ladder when that is thrown away.
    Play("until animation Mossling move_clibing; wait 1");
    EXPECT_NEAR(PlaceOf(Mossling()).x, -1.95, 0.06);

    ThrowAway("V_2");
    EXPECT_EQ(Mossling().State(), STATE_FALLING);
    EXPECT_TRUE(IsLetGo(Named<Item>("H_3/OneWheel")));
    ExpectToComeToRest();
}

TEST_F(CharacterTest, AThrowIsCappedAndHoldsTheCameraOnlyWhileTheFingerIsDown) {
    // Without furniture nothing draws the animal away from where it lands.
    Furnish({});
    Start();
    Play("press Mossling; move by:0,-60; wait 0.3");
    EXPECT_EQ(CameraController::Instance->Mode(), CameraController::CameraMode::Locked);
    Play("move by:200,0 0.1; release");
    ASSERT_TRUE(MosslingReaches(STATE_FALLING));
    // However fast the swipe, the sideways speed ends at 5.
    EXPECT_NEAR(Named<RigidBody>("Mossling").velocity.x, 5, 0.01);
    EXPECT_EQ(CameraController::Instance->Mode(), CameraController::CameraMode::Free);
    ExpectToComeToRest();

    // Nothing of that swipe is left for the next press.
    Play("wait 1");
    const Vec2 rest = PlaceOf(Mossling());
    Play("tap Mossling; wait 1");
    // A tap without movement must not throw the animal, and the scale must be back to 1 after the
    // press.
    EXPECT_NEAR(PlaceOf(Mossling()).x, rest.x, 0.02);
    EXPECT_EQ(Mossling().GetObject().LocalScale(), Vec3(1));
}

TEST_F(CharacterTest, IsDizzyAfterALongFallButNotAfterItsNextPlay) {
    Furnish({{"H_1", "Sofa"}});
    Start();
    Reload({{"Mossling_position", R"({"x":0,"y":140,"z":0})"}});
    Play("until animation Mossling move_falling 1; until animation Mossling move_falling-end 6");
    // It lands on the upper storey, while the sofa stands on the lower one, so it has to come down
    // a second time; that fall is to end in the plain landing.
    EXPECT_NEAR(PlaceOf(Mossling()).y, 3.4, 0.03);
    Play("until animation Mossling move_dizzy 1; until animation Mossling move_slidingDown");
    Play("until animation Mossling obj_int_sofa; until animation Mossling move_landing 5");
}

TEST_F(CharacterTest, OneThatWasSavedSkipsItsGreetingAndIsSavedAboveWhereItLands) {
    Furnish({});
    Start();
    Reload({{"Mossling_position", R"({"x":-3.9,"y":4.4,"z":0})"}});
    Play("wait 0.1");
    EXPECT_NE(Mossling().State(), STATE_GREETING);
    ExpectToComeToRest();
    const auto saved = TryFromJson<Vec3>(ombrelo::SavedData::GetJSON("Mossling_position"));
    // Stops here if nothing readable was saved, since the next lines use the value.
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->x, -3.9, 0.05);
    EXPECT_NEAR(saved->y, PlaceOf(Mossling()).y + 0.5, 0.05);
}

TEST_F(CharacterTest, EndsUpOnAPlankWhateverWasSaved) {
    Furnish({});
    Start();
    // Positions beside, below, far above and far behind the house, then a wrong type, broken JSON
    // and an array. All must end on a plank.
    for (const char* text : {R"({"x":40,"y":2,"z":0})", R"({"x":0,"y":-20,"z":0})", R"({"x":0,"y":1e30,"z":0})",
                             R"({"x":1,"y":0.5,"z":-900})", R"({"x":"left"})", "{", "[]"}) {
        SCOPED_TRACE(text);
        Reload({{"Mossling_position", text}});
        ExpectToComeToRest();
        Play("expect shown Mossling");
    }
    Reload({{"Mossling_position", "not a position"}});
    // Text that is no position at all gets the greeting, unlike a readable one.
    Play("wait 1; expect animation Mossling move_waving-idle");
}

TEST_F(CharacterTest, AllComeBackToTheRootWhenEveryOtherPlankGoes) {
    Start(AllNineBought());
    // Leaves H_0 as the only plank.
    for (const char* platform : {"H_3", "H_4", "H_5", "V_1", "V_2", "H_1", "H_2"}) ThrowAway(platform);
    Play("wait 5");
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_EQ(Animals().size(), 9u);
    for (const Character* animal : Animals()) {
        EXPECT_TRUE(PlayUntil([animal] { return StandsOnAPlank(*animal); }, 1)) << animal->Name();
    }
}

TEST_F(CharacterTest, WearsItsSavedOutfitAnewWheneverTheHouseIsShown) {
    Start();
    const auto& skeleton = Named<SkeletonAnimation>("Mossling");
    const auto sheetsOf = [&skeleton](std::initializer_list<const char*> skins) {
        Skin mix;
        for (const char* skin : skins) mix.Add(skeleton.Data().FindSkin(skin));
        // Each skin is expected to bring exactly one sheet, so a skin that adds none shows up here
        // and not as a puzzling mismatch later.
        EXPECT_EQ(mix.sheets.size(), skins.size());
        return mix.sheets;
    };
    const auto wornWith = [&skeleton, &herd = Named("Animals")](const char* text) {
        // The outfit is read when the herd is shown, so the text is swapped while it is hidden.
        herd.SetActive(false);
        ombrelo::SavedData::SetJSON("Mossling_apparel", text);
        herd.SetActive(true);
        return skeleton.GetSkin().sheets;
    };
    const char* dressed =
        R"({"m_categoriesData":[{"categName":"shirts","articleId":1},{"categName":"hats","articleId":0},
        {"categName":"pants","articleId":4},{"categName":"glasses","articleId":-7}]})";
    // Article 0 is a real hat, while pants 4 and glasses -7 add nothing and do not spoil the rest.
    EXPECT_EQ(wornWith(dressed), sheetsOf({"mossling", "dressUpHat/hat_0", "dressUpShirts/shirt_1"}));
    EXPECT_EQ(wornWith("{broken"), sheetsOf({"mossling"}));
    EXPECT_EQ(Animals().size(), 1u);
}

}  // namespace
}  // namespace test
