/*
 * Moves the house's camera by finger, pinch, wheel, screen edge and code, and checks where it
 * comes to rest. Gestures go through the simulated player, while glides and modes are asked of the
 * controller directly. Time advances only in the waits and frames a test plays, so the positions
 * can be compared closely, in places exactly. Some tests save a camera position before opening the
 * house, because it is read when the house opens.
 */
#include "HouseTest.h"
#include "game/screens/camera/CameraController.h"

namespace test {
namespace {

using Mode = CameraController::CameraMode;

class HouseCamera : public HouseTest {
protected:
    static Vec3 Place() { return Camera::Main()->GetObject().Position(); }
    static CameraController& Controller() { return *CameraController::Instance; }
};

TEST_F(HouseCamera, AFingerHoldsItsPointAndAFlickCoastsToAStop) {
    Open();
    Play({"press world:-6,2", "move by:400,0 0.2"});
    // The world point that was pressed must still lie under the finger after the drag.
    EXPECT_NEAR(ScreenPoint({-6, 2}).x, player.PointerPosition().x, 0.1f);
    const float released = Place().x;
    Play({"release", "wait 1"});
    const float rested = Place().x;
    EXPECT_LT(rested, released - 0.5f);
    Play({"wait 1"});
    // Exactly equal: the camera has to have stopped and not merely be creeping on.
    EXPECT_EQ(Place().x, rested);
}

TEST_F(HouseCamera, ZoomKeepsToItsLimitsAndTheViewToTheWorld) {
    ombrelo::SavedData::SetJSON("Camera_position", R"({"x":30,"y":-900,"z":-5})");
    Open();
    // The height at which the ray through the screen's origin meets the plane z = 0, that is, the
    // lowest part of the world in view.
    const auto bottom = [] { return Camera::Main()->ScreenToRay({}).AtZ(0).y; };
    const float edge = bottom();
    EXPECT_NEAR(edge, -9.33f, 0.01f);
    Play({"pinch 100"});
    EXPECT_NEAR(Place().z, -4.25f, 0.01f);
    Play({"wheel 50"});
    EXPECT_EQ(Place().z, -2);
    Play({"wheel -50"});
    EXPECT_EQ(Place().z, -10);
    // Zooming out widens the view, so at the lower edge of the world the camera has to rise for
    // the bottom to stay where it was.
    EXPECT_GE(bottom(), edge - 0.01f);

    const Vec3 before = Place();
    Open();
    EXPECT_EQ(Place(), before);
}

TEST_F(HouseCamera, TheScreensEdgePansWhileSomethingIsHeld) {
    ombrelo::SavedData::SetJSON("Camera_position", R"({"x":3.5,"y":2.4,"z":-7.5})");
    Open();
    PickUp("world:-4,-0.2");
    ASSERT_EQ(Item::InHand()->State(), ItemState::STATE_TOUCHED) << "a hold in the edge zone must not be cancelled";
    Play({"move screen:1216,360"});
    const float before = Place().x;
    // Ten frames at the edge move the view by 1, or 0.1 a frame.
    player.Frames(10);
    EXPECT_NEAR(Place().x - before, 1, 0.01f);
}

TEST_F(HouseCamera, AGlideEndsOnItsTargetOrFreeIfThatIsGone) {
    Open();
    int snapped = 0;
    CameraController::OnCameraSnapped.Subscribe(this, [&snapped] { ++snapped; });
    Object& gift = Scenes::Active().Add("Gift", {8, 6, 0});
    Controller().EnableLockedMode();
    // A locked camera does not take up the request; it stays locked and reports no arrival.
    Controller().SnapCameraTo(&gift);
    EXPECT_EQ(Controller().Mode(), Mode::Locked);

    Controller().EnableFreeMode();
    Controller().SnapCameraTo(&gift);
    player.Wait(1.2f);
    EXPECT_LT(glm::distance(Place(), Vec3(8, 6, -5)), 0.01f);

    Controller().SnapCameraTo(&gift);
    // The target goes 0.3 seconds into the glide. The camera must become free by itself, without
    // reporting an arrival.
    gift.Destroy(0.3f);
    player.Wait(0.4f);
    EXPECT_EQ(Controller().Mode(), Mode::Free);
    // Of the three requests, just the second reached its target.
    EXPECT_EQ(snapped, 1);
}

TEST_F(HouseCamera, AnAnimalIsFollowedForTwoSeconds) {
    Open();
    Object& animal = Scenes::Active().Add("Animal");
    Controller().ShowCharacter(animal);
    // The camera settles 1 above and 7.5 in front of the animal, at (5, 4, -7.5). When the animal
    // jumps back after 2.1 seconds, the view must stay, since the following has ended.
    animal.SetPosition({5, 3, 0});
    player.Wait(2.1f);
    animal.SetPosition({});
    player.Frames(1);
    EXPECT_EQ(Place(), Vec3(5, 4, -7.5f));
}

}  // namespace
}  // namespace test
