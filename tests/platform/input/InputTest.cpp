/*
 * Feeds touches in by hand and checks which objects hear of them, and in what order. Handlers
 * append words to one shared string; a test queues presses, moves and releases, runs frames, then
 * takes the string and compares it. The fixture supplies the picking, by x alone, so no camera or
 * drawing is involved.
 */
#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::string s_events;

class Tile : public Component, public PressHandler, public ClickHandler {
public:
    // Kept from the press on, to show that the same pointer goes on following the finger.
    Pointer kept;

    void OnPointerDown(const Pointer& pointer) override {
        kept = pointer;
        s_events += "down ";
    }
    void OnPointerUp(const Pointer&) override { s_events += "up "; }
    void OnPointerClick(const Pointer&) override { s_events += "click "; }
};

class List : public Component, public DragHandler {
    void OnBeginDrag(const Pointer&) override { s_events += "begin "; }
    void OnDrag(const Pointer&) override { s_events += "drag "; }
    void OnEndDrag(const Pointer&) override { s_events += "end "; }
};

class Bin : public Component, public HoverHandler {
    void OnPointerEnter(const Pointer&) override { s_events += "enter "; }
    void OnPointerExit(const Pointer&) override { s_events += "exit "; }
};

/// The tile, in its list, covers x below 100; the bin covers x above 200.
class InputTest : public test::EngineTest {
protected:
    InputTest() {
        tile = list.AddChild("tile").Add<Tile>();
        bin.Add<Bin>();
        services.input = [this] {
            // Asked anew as frames run, so a test can change what lies under a resting finger.
            InputFeed::Step([this](Vec2 point) -> Object* {
                if (point.x < 100) return tileIsPickable ? &tile->GetObject() : nullptr;
                return point.x > 200 && bin.IsActive() ? &bin : nullptr;
            });
        };
    }

    std::string Events() {
        // Several frames, because a press and its release queued together are handed out in
        // separate frames. Taking the string also empties it for the next check.
        RunFrames(4);
        return std::exchange(s_events, {});
    }

    Object& list = Object::Create("list");
    Object& bin = Object::Create("bin");
    Ref<Tile> tile;
    bool tileIsPickable = true;
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsATapThatPollersSeeToo) {
    InputFeed::Press(0, {50, 0});
    InputFeed::Release(0, {50, 0});
    RunFrames();
    EXPECT_TRUE(Input::PrimaryPressed());
    RunFrames();
    EXPECT_TRUE(Input::PrimaryReleased());
    EXPECT_EQ(Events(), "down up click ");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheReleaseReachesWhatTookThePressAndHoveringGoesOnMeanwhile) {
    InputFeed::Press(0, {50, 0});
    EXPECT_EQ(Events(), "down ");

    // The tile can no longer be picked, yet it took the press and so still gets the release. The
    // bin is only hovered over.
    tileIsPickable = false;
    InputFeed::Move(0, {250, 0});
    EXPECT_EQ(Events(), "enter ");
    EXPECT_EQ(tile->kept->position.x, 250);

    bin.SetActive(false);
    EXPECT_EQ(Events(), "exit ");
    bin.SetActive(true);
    InputFeed::Release(0, {250, 0});
    // The finger is lifted over something other than the tile, so no click follows; the bin loses
    // its hover as the touch ends.
    EXPECT_EQ(Events(), "enter up exit ");
}

TEST_F(InputTest, AListTakesTheGesturePastTheThresholdAndTheTileLosesItsClick) {
    list.Add<List>();
    // The drag threshold lies between 9 and 11. Beyond it the list, as the tile's parent, takes
    // the drag, and the tile gets its up but no click.
    for (const auto& [distance, expected] : {std::pair(9, "down up click "), {11, "down begin drag up end "}}) {
        InputFeed::Press(0, {50, 0});
        InputFeed::Move(0, {50, distance});
        InputFeed::Release(0, {50, distance});
        EXPECT_EQ(Events(), expected);
    }
}

TEST_F(InputTest, LosingFocusEndsTheGestureWithoutAClick) {
    InputFeed::Press(0, {50, 0});
    RunFrames();
    InputFeed::AbandonGestures();
    // Comes after the gesture was given up and must not cause a second up.
    InputFeed::Release(0, {50, 0});
    EXPECT_EQ(Events(), "down up ");
}

TEST_F(InputTest, AGestureCutOffByAPauseEndsInTheFirstFrameAfterIt) {
    InputFeed::Press(0, {50, 0});
    RunFrames();
    World::SetPaused(PauseReason::SystemSheet, true);
    InputFeed::Release(0, {50, 0});
    // A whole tap made during the pause. It must leave no trace: afterwards only the up owed to
    // the first press arrives.
    InputFeed::Press(0, {50, 0});
    InputFeed::Release(0, {50, 0});
    EXPECT_EQ(Events(), "down ");

    World::SetPaused(PauseReason::SystemSheet, false);
    RunFrames();
    EXPECT_TRUE(Input::PrimaryReleased());
    EXPECT_EQ(Events(), "up ");
}

}  // namespace
