#include "platform/base/Screen.h"
#include "platform/scene/Object.h"
#include "platform/ui/Elements.h"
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
    EXPECT_NEAR(header.ScreenRect().Height(), 100 * canvas.GetObject().Require<Canvas>().ScaleFactor(), 0.5f);
    EXPECT_TRUE(rect.Contains(header.ScreenRect().Center()));

    // Turned, the notch is at the left; both sides keep the same inset.
    Screen::Resize(1280, 720);
    RunFrames(2);
    rect = area.ScreenRect();
    EXPECT_NEAR(rect.min.x, NOTCH, 0.5f);
    EXPECT_NEAR(rect.max.x, 1280 - NOTCH, 0.5f);
    EXPECT_NEAR(rect.Height(), 720, 0.5f);
    EXPECT_EQ(turns, (std::vector{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
    EXPECT_EQ(SafeAreaHelper::GetTopNotchHeight(), 0);
}

}  // namespace
}  // namespace ombrelo
