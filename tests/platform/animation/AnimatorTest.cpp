/*
 * Checks the animator, which runs a state machine read from JSON and poses the objects below its
 * root. Start parses a machine and puts an animator for it on the root, whose child Body stands at
 * (1, 1, 5). Tests then run frames or seconds, set bools and triggers, and check the state, the
 * pose and the events raised. In the clips 100 units make one world unit, y points down, and
 * positive angles turn clockwise.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/render/Anchored.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AnimatorTest : public test::EngineTest {
protected:
    ~AnimatorTest() override {
        // The animator works on the fixture's machine, so it has to go before the members do. One
        // test destroys the root itself, hence the check.
        if (root) root->DestroyNow();
    }

    Animator& Start(std::string_view json) {
        // Kept in the fixture because the animator refers to it; a test can still change the
        // machine afterwards.
        machine = StateMachine::Read(Json::Parse(json));
        return root->Add<Animator>(machine);
    }

    StateMachine machine;
    Ref<Object> root = Object::Create("Root");
    Object& body = root->AddChild("Body", {1, 1, 5});
};

TEST_F(AnimatorTest, ALongFrameRaisesEveryEventInOrderWithThePoseOfItsMoment) {
    Animator& animator = Start(R"({"states": {
        "Land": {"duration": 0.1, "objects": {"Body": {"move": [[0, 0, 0, "linear"], [0.1, 100, 0]]}},
                 "events": [[0, "Note"], [0.05, "Note"], [0.1, "Note"]], "next": [{"to": "Wait"}]},
        "Wait": {"duration": 0.08, "loop": true, "events": [[0.01, "Note"]], "next": [{"to": "Done", "after": 0.2}]},
        "Done": {"events": [[0, "Note"]]}}})");
    std::vector<std::string> notes;
    animator.On("Note", *this,
                [&] { notes.push_back(fmt::format("{} {:.1f}", animator.StateName(), body.Position().x)); });
    // One frame spans all three states. Land ends at 0.1. Wait then raises its note 0.01, 0.09 and
    // 0.17 after its start and is left after 0.2, so Done begins at 0.3, still within the 0.32.
    RunFrame(0.32, services);
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("Land 1.0", "Land 1.5", "Land 2.0", "Wait 1.0", "Wait 1.0", "Wait 1.0", "Done 1.0"));
    // Listening for an event that no state raises is an error, which catches misspelt names early.
    EXPECT_ANY_THROW(animator.On("Misspelt", *this, [] {}));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = Start(R"({"bools": {"Locked": true, "Gone": false}, "triggers": ["Click"], "states": {
        "Shut": {"duration": 1, "loop": true, "next": [{"to": "Open", "when": "Click !Locked", "after": "end"}]},
        "Open": {"duration": 0.5, "next": [{"to": "Shut"}]},
        "Away": {"events": [[0, "Left"]]}},
        "any": [{"to": "Away", "when": "Gone"}]})");
    animator.SetTrigger("Click");
    // The trigger stays set while Locked holds the transition back.
    RunSeconds(1.5f);
    animator.SetBool("Locked", false);
    // 1.9 seconds have passed. The transition waits for the end of the loop at 2.0, although its
    // condition is already met.
    RunSeconds(0.4f);
    EXPECT_EQ(animator.StateName(), "Shut");
    RunSeconds(0.2f);
    EXPECT_EQ(animator.StateName(), "Open");
    EXPECT_EQ(animator.ClipLength(), 0.5f);
    // Open ended at 2.5 and Shut completed a loop at 3.5. Had the click not been used up, the
    // state would now be Open again.
    RunSeconds(1.6f);
    EXPECT_EQ(animator.StateName(), "Shut");

    int departures = 0;
    animator.On("Left", *this, [&] { ++departures; }).SetBool("Gone", true);
    RunFrames(5);
    // Gone stays true for all five frames, but the transition from any state does not enter Away
    // again once it is there.
    EXPECT_EQ(departures, 1);
}

TEST_F(AnimatorTest, ClipsAreRelativeToTheTemplateWhichShowsAgainUnlessTheyAreHeld) {
    body.SetLocalScale(Vec3(2));
    auto& shade = body.AddChild("Shade").Add<SpriteRenderer>();
    shade.color.a = 0.5f;
    Animator& animator = Start(R"({"triggers": ["Go"], "states": {
        "Odd": {"objects": {"Body": {"move": [[0, 100, 50]], "rotate": [[0, 30]], "scale": [[0, 2, 3]], "alpha": [[0, 0.5]]},
                            "Body/Shade": {"active": [[0, false]]}},
                "next": [{"to": "Plain", "when": "Go", "fade": 1}]},
        "Plain": {}}})");
    RunFrames();
    // Moves are added to the template's position: 1 + 100 / 100 = 2 and 1 - 50 / 100 = 0.5. Scale
    // is multiplied: 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_EQ(body.LocalPosition(), Vec3(2, 0.5f, 5));
    EXPECT_EQ(body.LocalRotation().z, -30);
    EXPECT_EQ(body.LocalScale(), Vec3(4, 6, 2));
    // Body's alpha reaches its children and multiplies their own: 0.5 * 0.5.
    EXPECT_EQ(shade.color.a, 0.25f);
    EXPECT_FALSE(shade.IsRunning());

    animator.SetTrigger("Go");
    RunSeconds(0.5f);
    // Halfway through the fade, x lies midway between 2 in the clip and 1 in the template.
    EXPECT_NEAR(body.LocalPosition().x, 1.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(body.LocalPosition(), Vec3(1, 1, 5));
    EXPECT_TRUE(shade.IsRunning());

    // With hold set, what Plain does not key stays as Odd left it instead of returning to the
    // template.
    machine.hold = true;
    animator.Play("Odd");
    animator.SetTrigger("Go");
    RunSeconds(2);
    EXPECT_EQ(body.LocalPosition().x, 2);
    EXPECT_FALSE(shade.IsRunning());
}

TEST_F(AnimatorTest, CodeMayTakeOverWhatRestsUntilAStateKeysItAgain) {
    // An Anchored component is moved through its anchored position, in its own units and without
    // the division by 100.
    struct Element : Component, Anchored {
        Vec2 position{10, 10};
        Vec2 AnchoredPosition() const override { return position; }
        void SetAnchoredPosition(Vec2 moved) override { position = moved; }
    };
    auto& element = body.Add<Element>();
    Animator& animator = Start(R"({"states": {"Down": {"objects": {"Body": {"move": [[0, 0, 30]]}}}}})");
    RunFrames();
    // Down has reached its only key and rests, so the animator must not write over the value set
    // here.
    element.position = {};
    RunFrames();
    EXPECT_EQ(element.position, Vec2(0, 0));
    animator.Play("Down");
    RunFrames();
    // Counted from the position at the start, 10 - 30 = -20, and not from the one set in between.
    EXPECT_EQ(element.position, Vec2(10, -20));
}

TEST_F(AnimatorTest, StartsAnewAfterBeingDisabledUnlessToldToKeepItsState) {
    Animator& animator = Start(R"({"bools": {"Show": false}, "states": {
        "Hidden": {"next": [{"to": "Shown", "when": "Show"}]}, "Shown": {"objects": {"Body": {"scale": [[0, 2, 2]]}}}}})");
    for (const bool keep : {false, true}) {
        animator.keepStateWhenDisabled = keep;
        animator.SetBool("Show", true);
        RunFrames();
        root->SetActive(false);
        // Without keepStateWhenDisabled this returns to the first state and resets the bools, so
        // Show is false again and the scale is back at 1.
        root->SetActive(true);
        RunFrames();
        EXPECT_EQ(animator.GetBool("Show"), keep);
        EXPECT_EQ(body.LocalScale().x, keep ? 2 : 1);
    }
}

TEST_F(AnimatorTest, SurvivesAMissingObjectACircleOfInstantStatesAndAnEventThatDestroysIt) {
    Animator& animator = Start(R"({"triggers": ["Go"], "states": {
        "A": {"objects": {"Nobody": {"move": [[0, 1, 1]]}}, "next": [{"to": "B"}]}, "B": {"next": [{"to": "A"}]},
        "End": {"events": [[0, "Finish"], [0, "Finish"]]}}, "any": [{"to": "End", "when": "Go"}]})");
    // The object that cannot be found is reported at the start, before any frame, and the rest of
    // the machine goes on working.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Nobody")));
    // A and B lead to each other without taking any time, so the frame ends only if the animator
    // limits such steps.
    RunFrames();

    int calls = 0;
    // The counter is called first, then the root is destroyed. The second Finish of the same
    // moment must no longer be raised, which leaves one call.
    animator.On("Finish", *this, [&] { ++calls; }).On("Finish", *root, &Object::DestroyNow).SetTrigger("Go");
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root);
}

TEST(StateMachineTest, TellsWhereAFileIsWrong) {
    // Each reason is a part of the message; the path in it names the state and counts entries from
    // 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "no states"},
        {R"({"states": {"A": {"next": [{"to": "B"}]}}})", "states: A: next: no. 1: there is no state \"B\""},
        {R"({"states": {"A": {"next": [{"to": "A", "when": "Go"}]}}})", "no parameter \"Go\""},
        {R"({"states": {"A": {"loop": true}}})", "needs a duration"},
        {R"({"states": {"A": {"duration": 1, "events": [[2, "Late"]]}}})", "past the end"},
        {R"({"states": {"A": {"objects": {"Body": {"mvoe": []}}}}})", "Body: there is no setting \"mvoe\""},
        {R"({"states": {"A": {"objects": {"": {"active": [[0, false]]}}}}})", "its own object"},
    };
    for (const auto& [json, reason] : cases) {
        EXPECT_THAT([json] { StateMachine::Read(Json::Parse(json)); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(reason)));
    }
}

}  // namespace
