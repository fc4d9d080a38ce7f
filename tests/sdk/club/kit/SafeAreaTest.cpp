/*
 * Checks how club screens keep clear of a notch when the device is turned. Tests set the notch and
 * the size on the shared Screen, let frames or seconds pass so that the components notice, and
 * then read the positions back. Screen rectangles are in pixels while anchored positions are in
 * canvas units, so it matters which of the two a number belongs to.
 */
#include "platform/animation/Tweens.h"
#include "platform/base/Screen.h"
#include "platform/scene/Object.h"
#include "platform/ui/Elements.h"
#include "sdk/club/adapters/CutoutDetectionUI.h"
#include "sdk/club/adapters/SafeAreaHelper.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

constexpr float NOTCH = 80;

class SafeAreaTest : public test::EngineTest {
protected:
    SafeAreaTest() {
        Screen::SetNotch(NOTCH);
        Screen::Resize(720, 1280);
    }
    // Screen is shared beyond this fixture, so a notch left behind would shift the layout of later
    // tests.
    ~SafeAreaTest() override { Screen::SetNotch(0); }

    RectTransform& canvas = AddCanvas(Object::Create("Canvas")).GetRect();
};

TEST_F(SafeAreaTest, TheSafeAreaKeepsClearOfTheNotchInEitherOrientation) {
    RectTransform& area = AddRect(canvas, "SafeArea", Stretch());
    area.GetObject().Add<SafeAreaHelper>().callScreenOrientationChangeEvent = true;
    RectTransform& header = AddRect(canvas, "Header", {anchor::TOP, {0, -50}, {200, 100}});
    header.GetObject().Add<ReactToTopNotch>();
    std::vector<ScreenOrientation> turns;
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this,
                                                         [&](ScreenOrientation turned) { turns.push_back(turned); });
    RunFrames(2);

    Rect rect = area.ScreenRect();
    EXPECT_NEAR(rect.min.x, 0, 0.5f);
    EXPECT_NEAR(rect.max.x, 720, 0.5f);
    EXPECT_NEAR(rect.min.y, 0, 0.5f);  // the screen's own measure, from the bottom
    EXPECT_NEAR(rect.max.y, 1280 - NOTCH, 0.5f);
    // The header moves below the notch but keeps its size: 100 canvas units times the scale.
    EXPECT_NEAR(header.ScreenRect().Height(), 100 * canvas.GetObject().Require<Canvas>().ScaleFactor(), 0.5f);
    EXPECT_TRUE(rect.Contains(header.ScreenRect().Center()));

    // Turned, the notch is at the left; both sides keep the same inset.
    Screen::Resize(1280, 720);
    RunFrames(2);
    rect = area.ScreenRect();
    EXPECT_NEAR(rect.min.x, NOTCH, 0.5f);
    EXPECT_NEAR(rect.max.x, 1280 - NOTCH, 0.5f);
    EXPECT_NEAR(rect.Height(), 720, 0.5f);
    // The orientation found at the start is told as well as the turn, so a listener gets two calls
    // for one turn.
    EXPECT_EQ(turns, (std::vector{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
    EXPECT_EQ(SafeAreaHelper::GetTopNotchHeight(), 0);
}

TEST_F(SafeAreaTest, AnElementLevelWithTheCutOutMovesClearOfItWithWhatIsPinnedToIt) {
    services.tweens = Tweens::Step;
    Screen::Resize(1280, 720);  // the notch is at the left, level with the middle
    RectTransform& beside = AddRect(canvas, "Beside", {anchor::LEFT, {60, 0}, {100, 100}});
    RectTransform& above = AddRect(canvas, "Above", {anchor::TOP_LEFT, {60, -60}, {100, 100}});
    RectTransform& pinned = AddRect(canvas, "Pinned", {anchor::LEFT, {300, 40}, {10, 10}});
    // Inactive while the adapter is added, so that it wakes only after its pinned elements are
    // set.
    beside.GetObject().SetActive(false);
    auto& adapter = beside.GetObject().Add<CutoutDetectionUI>();
    adapter.pinnedTransforms = {pinned};
    beside.GetObject().SetActive(true);
    above.GetObject().Add<CutoutDetectionUI>();
    RunSeconds(0.2f);

    EXPECT_NEAR(beside.ScreenRect().min.x, NOTCH, 0.5f);
    // The shift in canvas units. The pinned element must take the same one along x, from 300 to
    // 300 + moved, and keep its y of 40.
    const float moved = beside.AnchoredPosition().x - 60;
    EXPECT_GT(moved, 0);
    EXPECT_NEAR(pinned.AnchoredPosition().x, 300 + moved, 0.01f);
    EXPECT_NEAR(pinned.AnchoredPosition().y, 40, 0.01f);
    // In the corner, and so not level with the cut-out in the middle of the side: it stays where
    // it was.
    EXPECT_NEAR(above.AnchoredPosition().x, 60, 0.01f);

    // Upright, the notch is at the top: back where it was designed.
    Screen::Resize(720, 1280);
    RunSeconds(3);
    EXPECT_NEAR(beside.AnchoredPosition().x, 60, 0.01f);
    EXPECT_NEAR(pinned.AnchoredPosition().x, 300, 0.01f);

    // Level with the notch, whose left side is at 252 pixels, and ending just there: clear of it already.
    RectTransform& touching = AddRect(canvas, "Touching", {anchor::TOP_LEFT, {398, -80}, {100, 160}});
    // The centre at 398 and half of the width of 100 put the right side at 448 units, and 448
    // times the scale of 0.5625 is 252 pixels. Touching without overlap must not cause a move.
    ASSERT_EQ(touching.ScreenRect().max.x, 252);
    touching.GetObject().Add<CutoutDetectionUI>();
    RunSeconds(0.2f);
    EXPECT_EQ(touching.AnchoredPosition().x, 398);
}

TEST_F(SafeAreaTest, OneWatcherGoneStopsThemAllAndACutOutThatGoesTellsNothing) {
    std::string heard;
    const auto watch = [&](const char* name) -> DeviceOrientationChange& {
        auto& watcher = Object::Create(name).Add<DeviceOrientationChange>();
        // The name is captured as a pointer, which is sound only because the callers pass literals
        // that live on.
        watcher.OnOrientationChange.Subscribe(this, [&heard, name] { heard += std::string(name) + " turned "; });
        watcher.OnCutoutsPositionChange.Subscribe(this, [&heard, name] { heard += std::string(name) + " cut "; });
        return watcher;
    };
    DeviceOrientationChange& first = watch("A");
    watch("B");
    RunSeconds(1);
    EXPECT_EQ(std::exchange(heard, ""), "");  // the first cut-outs were told as each woke, before it was heard

    Screen::Resize(1280, 720);  // the notch moves to the left
    RunSeconds(1);
    // Each watcher tells of the cut-outs before the turn, and they speak in the order they were
    // made.
    EXPECT_EQ(std::exchange(heard, ""), "A cut A turned B cut B turned ");
    Screen::SetNotch(0);
    RunSeconds(1);
    EXPECT_EQ(std::exchange(heard, ""), "");

    // B still exists and still has its listeners, yet the next turn goes unheard: the watchers
    // depend on something shared that ends with the first of them to go.
    first.GetObject().DestroyNow();
    Screen::Resize(720, 1280);
    RunSeconds(1);
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace ombrelo
