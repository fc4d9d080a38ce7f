/*
 * Plays with planks, ladders and furniture through scripted fingers and checks what picks them up,
 * where they land and how they behave. PickUp() leaves the finger down, so the following script
 * lines move and release the same item, whereas Drop() makes a new item and lets go of it at once.
 * Assertions read the item's state, the house graph, the camera and the renderers, all of which
 * live in the scene that Open() loads.
 */
#include "HouseTest.h"
#include "content/house/Furniture.h"
#include "game/screens/camera/CameraController.h"
#include "game/world/items/Leaf.h"
#include "game/world/items/OnOff.h"
#include "platform/animation/SkeletonAnimation.h"

namespace test {
namespace {

using enum ItemState;
using HouseItems = HouseTest;

TEST_F(HouseItems, OnlyASteadyHoldOfASecondPicksAThingUp) {
    Open();
    const Ref<Platform> plank = Find("H_1");
    Play({"press H_1", "wait 0.7", "release"});
    EXPECT_EQ(plank->State(), STATE_STATIC);
    // A finger that moves 40 along before the hold is over loses the plank and pans the camera
    // instead. The later 17 by 17, about 24 in a straight line, is still steady enough.
    Play({"press H_1", "move by:40,0", "wait 1.2"});
    EXPECT_EQ(plank->State(), STATE_STATIC);
    EXPECT_EQ(CameraController::Instance->Mode(), CameraController::CameraMode::Free);
    // H_0 is the root of the house and cannot be lifted, however long it is held.
    Play({"release", "wait 1", "press H_0", "wait 1.2"});
    EXPECT_EQ(Item::InHand(), nullptr);
    EXPECT_EQ(HouseFile(), "");

    Play({"release", "press H_1", "move by:17,17", "wait 0.8"});
    EXPECT_EQ(plank->State(), STATE_TOUCHED);
    // A touched plank has already left the graph, before it is dragged anywhere.
    EXPECT_FALSE(House().Contains(*plank));
    Play({"wait 0.5"});
    for (const Leaf* leaf : plank->GetObject().AllInChildren<Leaf>()) EXPECT_EQ(leaf->GetObject().LocalScale().x, 0);
    Play({"release", "wait 1"});
    for (const Leaf* leaf : plank->GetObject().AllInChildren<Leaf>()) EXPECT_GT(leaf->GetObject().LocalScale().x, 0.5f);
}

TEST_F(HouseItems, TheBinTakesOnlyWhatIsCarriedToIt) {
    Open();
    PickUp("world:0,3.1");
    // The tap comes after the drop and must not send H_1 after the first plank. The bin itself has
    // to be hidden again by then.
    Play({"move TrashBin", "release", "tap H_1", "wait 1", "expect gone TrashBin", "expect gone OneWheel"});
    EXPECT_EQ(Names(House().GetPlatforms()), "H_0 H_1 H_2 V_1 V_2 H_4 H_5");
    EXPECT_EQ(House().GetObjectCount(), 0);
}

TEST_F(HouseItems, ASecondFingerNeitherTakesNorDropsNorBinsNorPans) {
    Open();
    PickUp("OneWheel");
    const Ref<Item> wheel = Item::InHand();
    const Vec3 view = Camera::Main()->GetObject().Position();
    // The second finger tries another plank, the plank the wheel came from and the very spot of
    // the first finger, each for 1.2 s, which is long enough for a pick-up.
    for (const Vec2& point : {ScreenPoint({3.9f, -0.2f}), ScreenPoint({0, 3.1f}), player.PointerPosition()}) {
        InputFeed::Press(1, point);
        player.Wait(1.2f);
        InputFeed::Release(1, point);
        // Asks for panning outright while the wheel is in hand. The view is compared at the end,
        // so a small drift in one of the rounds would show.
        CameraController::Instance->EnableFreeMode();
        player.Frames(2);
        ASSERT_EQ(Item::InHand(), wheel);
    }
    // This finger stays down while the first one drops the wheel, which must still land on H_5.
    InputFeed::Press(1, {1170, 90});
    Play({"move world:-3.9,4", "release", "expect shown H_5/OneWheel"});
    EXPECT_EQ(Tree::instance->GetTreeSize(), 8);
    EXPECT_EQ(Camera::Main()->GetObject().Position(), view);
}

TEST_F(HouseItems, APlankLiftsTheFurnitureThatStandsOnItNow) {
    Open();
    // The sofa is added after the house was restored, so the plank has to look up what it carries
    // at the moment it is lifted.
    const Ref<Renderer> sofa = Drop<TreeObject>(SOFA, "Sofa", {3.9f, 1})->GetObject().Get<Renderer>();
    PickUp("H_1");
    EXPECT_EQ(sofa->sortingLayer, UI_LAYER);
    Play({"release", "expect shown H_1/Sofa"});
    EXPECT_EQ(sofa->sortingLayer, layers::FURNITURE);
}

TEST_F(HouseItems, EveryPiecePlaysRewardsAndRests) {
    Open(ROOT_ALONE);
    for (const content::Furniture& row : content::FURNITURE) {
        SCOPED_TRACE(row.name);
        // The log keeps growing from piece to piece, so the count is taken anew for each one.
        const int warnings = TimesLogged("The reward template");
        const auto piece = Drop<InteractiveTreeObject>(row.TemplatePath(), "", {0, 1});
        const auto& skeleton = piece->GetObject().Require<SkeletonAnimation>();
        EXPECT_EQ(piece->InteractionAnimationName(), row.interaction);
        EXPECT_TRUE(piece->interactionAudioClip);
        EXPECT_TRUE(SpriteId(row.Icon()).Get());

        piece->StartInteraction();
        player.Wait(skeleton.Current()->duration - 0.1f);
        EXPECT_EQ(piece->State(), STATE_INTERACTING);
        EXPECT_TRUE(House().Root().Occupied());
        // The rest lasts about five seconds. This wait ends 4.9 s after the animation does and
        // finds the piece still resting, and the 0.2 s further down takes it to 5.1 s, when it is
        // available.
        player.Wait(5);
        EXPECT_FALSE(piece->IsAvailable());
        EXPECT_FALSE(House().Root().Occupied());
        EXPECT_EQ(skeleton.CurrentName(), piece->IdleAnimation());
        EXPECT_EQ(TimesLogged("The reward template"), warnings + 1);  // this scene has none
        player.Wait(0.2f);
        EXPECT_TRUE(piece->IsAvailable());
        // Clears the root plank, since the next piece is dropped on the same spot.
        piece->GetObject().DestroyNow();
    }
}

TEST_F(HouseItems, AnimalsAndFingersDoNotFightOverAPiece) {
    Open();
    auto& wheel = Find("H_3")->treeObject->GetObject().Require<InteractiveTreeObject>();
    Play({"press OneWheel", "wait 0.5"});
    // Taken halfway through the hold, so the finger that was already waiting must give up and pan
    // instead.
    wheel.SetOccupied(true);
    Play({"wait 1"});
    EXPECT_EQ(Item::InHand(), nullptr);
    EXPECT_EQ(CameraController::Instance->Mode(), CameraController::CameraMode::Free);
    wheel.StopInteraction();
    Play({"release"});

    PickUp("OneWheel");
    // These calls arrive while the wheel is in hand and must neither drop it nor tie it to its old
    // plank. The late Reset() must leave it where it was put down.
    wheel.StopInteraction();
    wheel.StartInteraction();
    Play({"move world:3.9,4", "release"});
    wheel.Reset();
    EXPECT_EQ(wheel.platform, Find("H_4"));
}

TEST_F(HouseItems, ATapSwitchesTheRadioAndItsTune) {
    Open();
    const auto radio = Drop<OnOff>("Items/TreeObjects/Radio", "", {0, 1});
    const auto sounds = [&radio] {
        return std::ranges::count_if(radio->GetObject().AllInChildren<AudioSource>(), &AudioSource::IsPlaying);
    };
    Play({"wait 5"});
    EXPECT_EQ(sounds(), 0);
    // A minute is waited so that a tune that stops early, or a second one started on top of it,
    // would change the count.
    Play({"tap Radio", "wait 60", "expect animation Radio obj_on"});
    EXPECT_EQ(sounds(), 1);
    Play({"tap Radio", "wait 5", "expect animation Radio obj_idle-off"});
    EXPECT_EQ(sounds(), 0);
}

TEST_F(HouseItems, TheTreeBloomsWhereThePlanksReach) {
    Open();
    const auto open = [] {
        // A bloom counts as open once its mask has grown beyond a scale of 1.
        return std::ranges::count_if(Object::Find("Blooms")->AllInChildren<SpriteMask>(),
                                     [](const SpriteMask* mask) { return mask->GetObject().LocalScale().x > 1; });
    };
    // Gives the blooms time to open, so that zero is not merely read too early.
    player.Wait(1);
    EXPECT_EQ(open(), 0);
    Drop(LADDER, "V_3", {1.9f, 5});
    Drop(PLANK, "H_6", {3.9f, 6.5f});
    player.Wait(1);
    EXPECT_EQ(open(), 1);
}

}  // namespace
}  // namespace test
