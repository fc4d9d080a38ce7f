/*
 * Runs a small scene frame by frame to check how toasts look, replace one another and expire, and
 * how a toast's text and a progress bar are sized. Open fixes the screen's size before it loads
 * the scene, ToastSystem::Show then puts a message up, and Toast finds the resulting view again by
 * searching the scene, so it gives null once the toast is gone. The layout and bar tests build
 * their views by hand on the same canvas, apart from ToastSystem and its timing.
 */
#include "platform/animation/Tweens.h"
#include "platform/base/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Elements.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/popups/LoadingIndicatorController.h"
#include "sdk/club/popups/ToastSystem.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

constexpr const char* LONG_MESSAGE =
    "We sent a message to your e-mail address. Please open it on this device to finish signing in to the club.";

/// A game's screen, whose canvas is below the scene's root as the game's own are.
class ToastTest : public test::EngineTest {
protected:
    ToastTest() {
        // The engine's services are given the tween step before a frame runs, so that animations
        // move on with simulated time.
        services.tweens = Tweens::Step;
        RegisterClub();
        Scenes::Register({"Title", -1, [](Scene& scene) { AddCanvas(scene.Add("Menu").AddChild("UI")); }});
    }

    void Open(int width, int height) {
        Screen::Resize(width, height);
        Scenes::Load("Title");
        RunFrames();
    }

    static ToastMessageView* Toast() { return Scenes::FindComponent<ToastMessageView>(); }

    /// The toast's background and its text, on the screen.
    static std::pair<Rect, Rect> Parts() {
        ToastMessageView* toast = Toast();
        return {toast->background->GetRect().ScreenRect(), toast->text->text->GetRect().ScreenRect()};
    }
};

TEST_F(ToastTest, AToastFitsItsTextInsideTheScreenAndGoesAfterThreeSeconds) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(720, 1280)}) {
        Open(width, height);
        // The long message comes half a second after the short one, so it replaces a toast that is
        // still up.
        for (const char* message : {"Saved", LONG_MESSAGE}) {
            ToastSystem::Show(message);
            RunSeconds(0.5f);
            ASSERT_TRUE(Toast()) << width;
            const auto [background, text] = Parts();
            EXPECT_GE(background.min.x, 0) << message << width;
            EXPECT_LE(background.max.x, float(width)) << message << width;
            EXPECT_GE(background.min.y, 0) << message << width;
            // The text keeps clear of the background's edges.
            EXPECT_GE(text.min.y - background.min.y, 4) << message << width;
            EXPECT_GE(background.max.y - text.max.y, 4) << message << width;
            EXPECT_GE(text.min.x - background.min.x, 4) << message << width;
            EXPECT_GE(background.max.x - text.max.x, 4) << message << width;
        }
        // Time counts from the second Show: 0.5 + 2.4 = 2.9 seconds is still inside the three, and
        // 0.2 more makes 3.1, which is past them.
        RunSeconds(2.4f);
        EXPECT_TRUE(Toast());
        RunSeconds(0.2f);
        EXPECT_FALSE(Toast());
    }
}

TEST_F(ToastTest, ANewToastTakesThePlaceOfTheOneShowing) {
    Open(1280, 720);
    ToastSystem::Show("first");
    RunSeconds(2);
    ToastSystem::Show("second");
    RunFrames();
    // Counting the objects that hold a view shows that the first toast is really gone, which a
    // search for one component could not tell.
    EXPECT_EQ(std::ranges::count_if(Scenes::ActiveObjects(),
                                    [](const Object* object) { return object->Get<ToastMessageView>() != nullptr; }),
              1);
    EXPECT_EQ(Toast()->text->text->Text(), "second");
    // This is 4.5 seconds after the first message and about 2.5 after the second, so the toast
    // survives only if the second began a three seconds of its own.
    RunSeconds(2.5f);
    EXPECT_TRUE(Toast());
}

TEST_F(ToastTest, AToastComesToRestBelowTheNotch) {
    Screen::SetNotch(80);
    Open(720, 1280);
    ToastSystem::Show(LONG_MESSAGE);
    RunSeconds(0.5f);
    const Rect background = Parts().first;
    // With 80 taken off a height of 1280, the top edge must rest between 1160 and 1200.5.
    EXPECT_LE(background.max.y, 1280 - 80 + 0.5f);  // the screen's own measure, from the bottom
    EXPECT_GE(background.max.y, 1280 - 80 - 40);
    // The notch is static state, so it is put back to 0; the EXPECT checks above do not return
    // early when they fail.
    Screen::SetNotch(0);
}

TEST_F(ToastTest, AShortMessageTakesOneLineAndALongOneWrapsAtTheGreatestWidth) {
    Open(1280, 720);
    RectTransform& canvas = Scenes::FindComponent<Canvas>()->GetRect();
    Object& toast = AddRect(canvas, "Toast", {}).GetObject();
    auto& view = toast.Add<ToastMessageView>();
    Label& label = AddLabel(toast, "Text", {}, "", {.size = 30});
    // The view needs its text part and that part its label and rectangle before UpdateLayout can
    // measure anything.
    view.text = label.GetObject().Add<DynamicLayoutText>();
    view.text->text = label;
    view.text->rectTransform = label.GetRect();

    view.text->SetText("Saved");
    view.UpdateLayout();
    // One line is 65 high, and 50 is added to both width and height around the text.
    EXPECT_EQ(RectTransform::Of(toast).SizeDelta(), Vec2(label.PreferredWidth() + 50, 65 + 50));
    EXPECT_EQ(view.text->MessageText(), "Saved");

    view.text->SetText(LONG_MESSAGE);
    view.UpdateLayout();
    const Vec2 wrapped = RectTransform::Of(toast).SizeDelta();
    // The text wraps at 650, so the whole toast is 700 wide however long the message is.
    EXPECT_EQ(wrapped.x, 650 + 50);
    EXPECT_EQ(wrapped.y, label.Block().PreferredHeight(650) + 50);
    EXPECT_GT(wrapped.y, 2 * 65);
}

TEST_F(ToastTest, AFillBarShowsItsFractionWithinItsBackground) {
    Open(1280, 720);
    RectTransform& canvas = Scenes::FindComponent<Canvas>()->GetRect();
    auto& bar = canvas.GetObject().Add<ProgressBarView>();
    bar.backgroundImage = AddImage(canvas, "Track", {.size = {200, 10}});
    bar.fillImage = AddImage(*bar.backgroundImage, "Fill", {anchor::LEFT, {}, {0, 10}, Vec2(0, 0.5f)});
    // On a track 200 wide a quarter gives 50, while -0.5 is held at 0 and 2 at the full 200.
    for (const auto& [fraction, width] : {std::pair(-0.5f, 0.0f), {0.25f, 50.0f}, {2.0f, 200.0f}}) {
        bar.SetFillPercent(fraction);
        EXPECT_EQ(bar.fillImage->GetRect().Width(), width) << fraction;
    }
}

// Open is not called here, so there is no scene with a canvas to hold the toast.
TEST_F(ToastTest, WithoutACanvasNothingShows) {
    ToastSystem::Show("nowhere");
    RunFrames();
    EXPECT_FALSE(Toast());
}

}  // namespace
}  // namespace ombrelo
