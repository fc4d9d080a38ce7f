/*
 * Checks easing curves on their own, and tweens driven by simulated frames. The fixture hands the
 * tween step to the engine's services, so a tween moves only while a test runs frames. Tests start
 * tweens on an object, let time pass, then read its transform and a shared count of completions.
 */
#include "platform/animation/Tweens.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TweensTest : public test::EngineTest {
protected:
    TweensTest() { services.tweens = Tweens::Step; }

    Object& object = Object::Create("Object");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(CurveTest, EachEaseHasItsOwnShapeBetweenExactEnds) {
    // Expected values follow from each curve at t = 0.25: QuadIn gives 0.25² = 0.0625, QuadOut 1 -
    // 0.75² = 0.4375, SineInOut (1 - cos 45°) / 2 = 0.1464.
    const struct {
        const char* name;
        Ease ease;
        float atQuarter;
    } cases[] = {
        {"linear", Ease::Linear, 0.25f}, {"smooth", Ease::SineInOut, 0.1464f}, {"in", Ease::QuadIn, 0.0625f},
        {"out", Ease::QuadOut, 0.4375f}, {"inOut", Ease::QuadInOut, 0.125f},   {"back", Ease::BackOut, 0.8174f},
        {"step", Ease::Step, 0}};
    for (const auto& [name, ease, atQuarter] : cases) {
        SCOPED_TRACE(name);
        const Curve curve(ease, 2);
        EXPECT_EQ(EaseNamed(name), ease);
        EXPECT_EQ(curve.Evaluate(-1), 0);
        // The curve lasts 2, so time 0.5 is its quarter.
        EXPECT_NEAR(curve.Evaluate(0.5f), atQuarter, 1e-3);
        EXPECT_EQ(curve.Evaluate(curve.EndTime()), 1);
        EXPECT_EQ(curve.Evaluate(NAN), 1) << "a journey of no length is over at once";
    }
}

TEST_F(TweensTest, StartsFromWhereTheValueIsAfterTheDelayAndEndsExactly) {
    const TweenId id = Tweens::Move(object, {0.7f, 0, 0}, 1, {.delay = 0.5f, .onComplete = count});
    RunSeconds(0.4f);
    // Moved during the delay, so the tween must read its start at 0.5 s, not when it was made. At
    // 1 s it is halfway from 100.7 to 0.7, which is 50.7.
    object.SetLocalPosition({100.7f, 0, 0});
    RunSeconds(0.6f);
    EXPECT_NEAR(object.LocalPosition().x, 50.7f, 0.01f);
    EXPECT_TRUE(Tweens::IsRunning(id));

    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition().x, 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsRunning(id));
}

TEST_F(TweensTest, NeverCompletesOnceCancelledOrItsOwnerIsGone) {
    Tweens::Cancel(Tweens::After(object, 0.1f, count));
    Object& other = Object::Create("Other");
    Tweens::After(other, 0.1f, count);
    Tweens::Cancel(other);
    Object& doomed = Object::Create("Doomed");
    // The setter destroys its own target in the middle of a step; neither this completion nor that
    // of the scale below may follow.
    Tweens::Value(doomed, 0.0f, 1.0f, 0, [&doomed](float) { doomed.DestroyNow(); }, {.onComplete = count});
    Tweens::Scale(doomed, Vec3(2), 0, {.onComplete = count});

    Tweens::Scale(object, Vec3(2), 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(TweensTest, OneThatRestartsItselfRunsOnceAFrameAndOneThatThrowsEnds) {
    std::function<void()> again = [&] {
        ++completions;
        // A zero delay must wait for the next frame, or this would restart without end inside one
        // step.
        Tweens::After(object, 0, again);
    };
    Tweens::Value(object, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("slip"); });
    Tweens::After(object, 0, again);
    RunFrames(3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(TweensTest, UnscaledTimeIgnoresTheScaleButNotAFreeze) {
    Object& sheet = Scenes::System().Add("Sheet");
    Tweens::Move(object, {1, 0, 0}, 1, {.unscaled = true});
    Tweens::Scale(object, Vec3(2), 1);
    Time::scale = 0;
    RunSeconds(0.5f);

    // The freeze holds the object at 0.5 even in unscaled time, while the sheet in the system
    // scene still arrives.
    World::SetPaused(PauseReason::SystemSheet, true);
    Tweens::Move(sheet, {1, 0, 0}, 0.5f, {.unscaled = true});
    RunSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-3);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(sheet.LocalPosition().x, 1);
}

}  // namespace
