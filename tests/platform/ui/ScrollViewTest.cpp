/*
 * Scrolls a list by finger, wheel, bar and code, and checks both how far it moved and what its
 * buttons heard. The fixture logs each button's events in one string, so their order counts. With
 * 2000 of content behind 300 of viewport, the offset runs from 0 at the top to 1700 at the end.
 */
#include "UiTest.h"

namespace test {
namespace {

/// Twenty buttons of 100 behind a viewport of 300.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 20; ++i) {
            Button& row = AddButton(*list.content, "Row", {.size = {200, 100}});
            row.OnPressed.Subscribe(this, [this] { heard += "press "; });
            row.OnReleased.Subscribe(this, [this] { heard += "release "; });
            row.OnClick.Subscribe(this, [this] { heard += "click "; });
        }
        RunFrames();
    }

    float Scrolled() const { return list.content->AnchoredPosition().y; }

    ScrollView& list = AddScrollView(canvas, "List", {.size = {200, 300}}, {.layout = LinearLayoutDef{}});
    std::string heard;
};

TEST_F(ScrollViewTest, ATapClicksUnlessAGroupLocksIt) {
    Tap(list);
    list.GetObject().Add<CanvasGroup>().interactable = false;
    Tap(list);
    EXPECT_EQ(heard, "press release click ");
}

TEST_F(ScrollViewTest, AFlingLetsTheButtonGoGlidesOnAndComesToRest) {
    Press(MIDDLE);
    MoveBy({0, 20}, 6);
    // The finger is still down: the button is released when the drag takes over, and no click may
    // follow.
    EXPECT_EQ(heard, "press release ");
    // The finger moved 120, but the first step of 20 goes into starting the drag.
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
    Release();
    RunSeconds(4);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(list.velocity, Vec2());
    EXPECT_EQ(heard, "press release ");
}

TEST_F(ScrollViewTest, ItGivesAtAnEndAndSpringsBack) {
    Press(MIDDLE);
    MoveBy({0, -20}, 11);
    // The finger pulls 220 past the top, and the content follows only part of the way.
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -150);
    Release();
    RunSeconds(1.5f);
    EXPECT_EQ(list.NormalizedPosition(Vertical), 1);
}

TEST_F(ScrollViewTest, WheelBarAndCodeMoveItWithinItsRange) {
    Scrollbar& bar = AddScrollbar(canvas, "Bar", {{}, {200, 0}, {20, 300}}, list);
    // Leaves the last touch over the list, since the wheel is turned without giving a point.
    Tap(list);
    InputFeed::TurnWheel(-1000);
    RunFrames();
    EXPECT_EQ(Scrolled(), 1700);
    EXPECT_EQ(bar.Value(), 0);

    Press(bar.handle->ScreenRect().Center());
    // The handle can travel 300 less its own height. Two quarters of that are half the range, 850
    // of 1700.
    MoveBy({0, (300 - bar.handle->Height()) / 4}, 2);
    Release();
    EXPECT_NEAR(Scrolled(), 850, 0.1f);

    list.BringIntoView(RectTransform::Of(*list.content->GetObject().Children()[14]));
    // Row 14 spans 1400 to 1500 and lies below the view, so its lower edge meets the viewport's:
    // 1500 - 300. Row 2 lies above and is aligned by its top, at 200.
    EXPECT_NEAR(Scrolled(), 1200, 0.1f);
    list.BringIntoView(RectTransform::Of(*list.content->GetObject().Children()[2]));
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerListScrollsTheOuterOne) {
    ScrollView& inner =
        AddScrollView(*list.content->GetObject().Children()[1], "Inner", Stretch(), {.horizontal = true});
    inner.content->SetSize(Horizontal, 1000);
    Press(MIDDLE);
    MoveBy({-20, 2}, 3);
    // Holding still lets the speed die away, so the release starts no glide that would spoil the
    // -40.
    RunSeconds(1);
    Release();
    Press(MIDDLE);
    MoveBy({-2, 20}, 3);
    EXPECT_TRUE(Near({inner.content->AnchoredPosition().x, Scrolled()}, {-40, 40}));
}

}  // namespace
}  // namespace test
