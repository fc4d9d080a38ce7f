/*
 * Checks the small components that fit club elements to the screen and to each other, and those
 * that make them pulse. Each test builds rectangles on one canvas, adds a component, sets its
 * fields and then runs frames, since the components do their work there. Sizes and aspects are
 * chosen so that halfway values, limits and inactive targets each show in the result. The pulse
 * tests depend on elapsed time, so the length of each wait matters.
 */
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Elements.h"
#include "sdk/club/kit/Adaptive.h"
#include "sdk/club/kit/Effects.h"
#include "tests/support/EngineTest.h"

namespace ombrelo::club {
namespace {

using namespace engine;

class KitAdaptiveTest : public test::EngineTest {
protected:
    // Tweens have to pass through values in between, because the pulse test compares scales in the
    // middle of one.
    KitAdaptiveTest() { services.tweens = Tweens::Step; }

    RectTransform& canvas = AddCanvas(Object::Create("Canvas")).GetRect();
    RectTransform& Rect(const char* name, Vec2 size) { return AddRect(canvas, name, {.size = size}); }
};

TEST_F(KitAdaptiveTest, InterpolatorsShareOutTheAspectsBetweenTheirBounds) {
    // aspect, narrowest, widest, share of the narrowest's value
    const std::tuple<float, float, float, float> cases[] = {
        {1.75f, 1.33f, 2.17f, 0.5f}, {1, 1.33f, 2.17f, 1}, {3, 1.33f, 2.17f, 0}, {1.5f, 1.6f, 1.6f, 0}};
    // In the first case (2.17 - 1.75) / (2.17 - 1.33) is 0.42 / 0.84, so 0.5. Outside the bounds
    // the share stays at 1 or 0. Equal bounds would divide by zero; there the share is 0, even for
    // an aspect below them.
    for (const auto& [aspect, narrowest, widest, share] : cases) {
        EXPECT_NEAR(AspectInterpolator<float>::Share(aspect, narrowest, widest), share, 1e-4f) << aspect;
    }
    // The share belongs to the narrowest's value: 0.6 + 0.4 * 0.5 = 0.8, the scale the next test
    // expects at the same aspect.
    const float scale = 0.6f + (1 - 0.6f) * AspectInterpolator<float>::Share(1.75f, 1.33f, 2.17f);
    EXPECT_NEAR(scale, 0.8f, 1e-4f);
}

TEST_F(KitAdaptiveTest, AScalerFollowsTheCamerasAspectAndTellsOnlyOfChanges) {
    Object::Create("Camera").Add<Camera>();
    Object& badge = Rect("Badge", {10, 10}).GetObject();
    badge.SetLocalScale({1, 1, 2});
    badge.SetActive(false);  // set up before it wakes, as a template would
    auto& scaler = badge.Add<AspectRatioScaler>();
    scaler.targetTransform = badge;
    scaler.narrowestAspect = 1.33f;
    scaler.widestAspect = 2.17f;
    // With z left out, the badge must keep its own z of 2 while x and y change.
    scaler.z = false;
    badge.SetActive(true);
    int told = 0;
    scaler.onScaleChanged.Subscribe(this, [&told] { ++told; });

    Screen::Resize(1400, 800);  // 1.75, halfway
    RunFrames(3);
    EXPECT_NEAR(badge.LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(badge.LocalScale().y, 0.8f, 1e-4f);
    EXPECT_EQ(badge.LocalScale().z, 2);
    // Three frames ran but the scale changed once, so listeners were told once.
    EXPECT_EQ(told, 1);
    // 1000 / 800 is 1.25, below 1.33, so the full value of the narrowest applies: a scale of 1.
    Screen::Resize(1000, 800);  // narrower than the narrowest
    RunFrames(3);
    EXPECT_EQ(badge.LocalScale().x, 1);
    EXPECT_EQ(told, 2);
}

TEST_F(KitAdaptiveTest, SizesFollowTheirTargets) {
    RectTransform& local = Rect("Local", {50, 50});
    auto& sizer = local.GetObject().Add<MinMaxRectSizeBasedOnTargets>();
    sizer.local = local;
    RunFrames();
    // Without targets the size falls back to its minimum of 200 each way.
    EXPECT_EQ(sizer.FinalSize(), Vec2(200, 200));
    EXPECT_EQ(local.SizeDelta(), Vec2(50, 200));  // only the height by default

    RectTransform& a = Rect("A", {10, 300});
    RectTransform& b = Rect("B", {10, 600});
    sizer.AddTargetRectTransform(a);
    // Adding the same target again must not count it twice; the check after the removal shows it.
    sizer.AddTargetRectTransform(a);
    sizer.AddTargetRectTransform(b);
    RunFrames();
    // 300 and 600 make 900, which is held at the maximum of 750.
    EXPECT_EQ(local.SizeDelta().y, 750);
    sizer.RemoveTargetRectTransform(b);
    RunFrames();
    // Only A is left. Had it been counted twice, this would be 600.
    EXPECT_EQ(local.SizeDelta().y, 300);

    RectTransform& container = Rect("Container", {80, 10});
    auto& stack = container.GetObject().Add<ContainerResize>();
    stack.rTransform = container;
    stack.rtList = {a, b};
    stack.padding = 12;
    a.GetObject().SetActive(false);
    b.GetObject().SetActive(false);
    RunFrames();
    // Inactive children add nothing, so the padding of 12 remains; with B active it is 600 + 12.
    // The width is not touched.
    EXPECT_EQ(container.SizeDelta(), Vec2(80, 12));
    b.GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(container.SizeDelta(), Vec2(80, 612));
}

TEST_F(KitAdaptiveTest, NotBreakableTextBindsOnlyTheTextItStartsWith) {
    Label& label = AddLabel(canvas, "Words", {}, "three little words");
    label.GetObject().Add<NotBreakableText>();
    RunFrames();
    // The spaces have become no-break spaces. Text set later keeps its ordinary ones, so the
    // component must be there before the text that it should bind.
    EXPECT_EQ(label.Text(), "three\u00a0little\u00a0words");
    label.SetText("two words");
    RunFrames();
    EXPECT_EQ(label.Text(), "two words");
}

TEST_F(KitAdaptiveTest, APulseRunsOnceAtATimeAndEndsALoopForGood) {
    Object& badge = Rect("Badge", {10, 10}).GetObject();
    auto& loop = badge.Add<LoopingPulseEffect>();
    auto& pulse = badge.Add<PulseEffect>();
    loop.DoLoopingPulseEffect();
    RunSeconds(0.2f);
    EXPECT_TRUE(loop.Active());

    pulse.DoPulseEffect();
    RunSeconds(0.15f);
    // Starting the single pulse has ended the loop, so the two do not set the same scale at once.
    EXPECT_FALSE(loop.Active());
    const Vec3 midway = badge.LocalScale();
    pulse.DoPulseEffect();  // a pulse is under way: nothing
    RunSeconds(0.2f);
    // The pulse has moved on from the noted scale in spite of the second call.
    EXPECT_NE(badge.LocalScale(), midway);
    RunSeconds(0.2f);
    EXPECT_FALSE(pulse.Active());
    // 0.55 s after its start the pulse is over, the loop has not come back, and the scale is
    // exactly 1 again, with no remainder to build up over later pulses.
    EXPECT_FALSE(loop.Active());
    EXPECT_EQ(badge.LocalScale(), Vec3(1));
}

TEST_F(KitAdaptiveTest, TheAttentionPulseKeepsItsRhythmWhileTheGameStandsStill) {
    Object& button = Rect("Button", {10, 10}).GetObject();
    button.Add<PulsateButton>();
    // Game time stands still from here on, so an effect that counted it would never move the
    // button.
    Time::scale = 0;
    RunSeconds(1.1f);
    EXPECT_LT(button.LocalScale().x, 1);  // squashed, in real time
    RunSeconds(0.4f);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    RunSeconds(2.5f);
    // Four seconds in all have passed and the button is moving again after its rest at 1.5 s, so
    // the pulse repeats.
    EXPECT_NE(button.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace ombrelo::club
