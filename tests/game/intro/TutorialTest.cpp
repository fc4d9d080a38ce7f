/*
 * Plays the tutorial from the title to the map by asking its animator for the current state and
 * giving the answer listed for it. States without an answer pass by themselves, so FollowUntil()
 * waits through them and stops with the wanted state still unanswered. The tests then disturb a
 * step with random input, a second finger, a pause or a copy of the hinting hand's own movement.
 * They check that no piece is left over and that the tutorial can still be finished.
 */
#include "game/world/intro/FingerMoveToTarget.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Scenes.h"
#include "tests/support/play/PlayTest.h"
#include "tools/playtest/Sight.h"

namespace game {
namespace {

/// What each state of the animator asks of the child.
const std::map<std::string, std::string, std::less<>> ANSWERS{
    {"Title", "tap PlayButton"},
    {"PanelHint", "tap TutorialPanelOpenButton"},
    {"PlankHint", "press TutorialHorizontal; move TargetHorizontal; release"},
    {"LadderHint", "press TutorialVertical; move TargetVertical; release"},
    {"WheelHint", "press OneWheel; move TargetWheel; release"},
    {"MosslingHint", "press IntroMossling; move TargetWheel; release"},
    {"StarHint", "until shown TutorialStar/Hand; tap TutorialStar; wait 1.5"},
};

class TutorialTest : public test::PlayTest {
protected:
    // The title is started here, so each test begins with the animator in place.
    TutorialTest() { Start({}, "1_Intro"); }

    static std::string State() {
        // The animator is looked up only while the intro is the active scene; after that there is
        // no state to ask for.
        return Scenes::Active().Name() == "1_Intro" ? Named<Animator>("Tutorial").StateName() : "Over";
    }

    void FollowUntil(std::string_view state) {
        for (int turns = 0; State() != state; ++turns) {
            // Thrown rather than asserted, because a failed assertion in a helper would merely
            // return to the test and let it run on. At 0.1 s a turn, 400 turns of waiting are
            // about 40 s.
            if (turns > 400) throw std::runtime_error("Stuck in " + State());
            const auto answer = ANSWERS.find(State());
            Play(answer == ANSWERS.end() ? "wait 0.1" : answer->second);
        }
    }

    static Vec2 PointOf(std::string_view name) { return tools::ScreenPointOf(Named(name)); }
    static std::size_t Count(std::string_view name) { return tools::FindObjects(name).size(); }
};

class TutorialMonkeyTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialMonkeyTest, CanBeFinishedWhateverIsDoneAtEachStep) {
    // A fixed seed makes a failing run repeatable.
    Random::Seed(GetParam());
    Play("monkey 2");
    while (State() != "Over" && State() != "Finale") {
        const std::string state = State();
        for (const char* piece : {"TutorialPlank", "TutorialLadder", "TutorialWheel", "TutorialStar"}) {
            // One piece may lie in place or in hand. Two would mean that an interrupted drag left
            // its piece behind.
            ASSERT_LE(Count(piece), 1u) << piece << " in " << state;
        }
        if (const auto answer = ANSWERS.find(state); answer != ANSWERS.end()) {
            Play(answer->second);
            // The answer must work at the first attempt, whatever the random input did before it.
            ASSERT_NE(State(), state);
        }
        if (State() != "Finale") Play("monkey 3; pause; resume; wait 1.4");
        ASSERT_LT(Time::Now(), 120) << "stuck in " << state;
    }
    Play("expect saved tutorial_finished 1; until scene 3_Map");
}

// The upper end is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkeyTest, testing::Range(1, 9));

TEST_F(TutorialTest, DoingExactlyAsTheHandDoesFinishesEveryDragInEveryWindow) {
    const std::tuple<const char*, const char*, const char*, float, float> drags[] = {
        {"PlankHint", "HintHand", "1024x768", 0.05f, 1.2f},
        {"LadderHint", "HintHand", "2340x1080", 0.05f, 1.2f},
        {"WheelHint", "HintHand", "1280x720", 0.05f, 1.2f},
        {"MosslingHint", "Tutorial/Hand", "1024x768", 0.4f, 1.4f},
    };
    for (const auto& [state, hand, window, reach, carry] : drags) {
        Play(fmt::format("resize {}", window));
        FollowUntil(state);
        // A slip begins the hint anew.
        Play(fmt::format("{}; release; wait 0.02", ANSWERS.at(state).substr(0, ANSWERS.at(state).find(';'))));
        // The press before this is the part of the answer up to its first semicolon, "press
        // TutorialHorizontal" for PlankHint. Letting go restarts the hint, so the waits below
        // count from near its beginning.
        const float hintSeconds = Named<Animator>("Tutorial").ClipLength();
        Play(fmt::format("wait {}", reach));
        const Vec2 from = PointOf(hand);
        Play(fmt::format("wait {}", carry));
        const Vec2 to = PointOf(hand);
        // Completes one full round of the hint. For PlankHint the hand is read at 0.05 s and 1.25
        // s, then at 0.05 s into the next round, where it must be within 20 of its first place.
        Play(fmt::format("wait {}", hintSeconds - carry));
        EXPECT_LT(glm::distance(PointOf(hand), from), 20) << state;

        // The raw points of the hand are used instead of the names of button and target, so a hand
        // that points beside them fails the drag.
        InputFeed::Press(0, from);
        Play("wait 0.1");
        InputFeed::Release(0, to);
        Play("wait 1");
        // Five letters cover a whole step: "Plank" matches both PlankHint and PlankHeld.
        // MosslingPlays shares its beginning with MosslingHint but means success, hence the
        // exception.
        EXPECT_FALSE(State().starts_with(std::string_view(state).substr(0, 5)) && State() != "MosslingPlays") << state;
    }
    EXPECT_EQ(State(), "MosslingPlays");
}

TEST_F(TutorialTest, ASecondFingerAndAPauseLeaveNoPieceBehind) {
    FollowUntil("PlankHint");
    Play("press TutorialHorizontal; move world:-4,1");
    // The second finger presses the same button and lets go over the target. The plank must stay
    // with the first finger, and no second one may appear.
    InputFeed::Press(1, PointOf("TutorialHorizontal"));
    Play("wait 0.1");
    InputFeed::Release(1, PointOf("TargetHorizontal"));
    Play("wait 0.1; expect animation Tutorial PlankHeld");
    EXPECT_EQ(Count("TutorialPlank"), 1u);
    // The pause itself takes the plank out of the hand. The release that follows has nothing to
    // drop.
    Play("pause; resume; wait 0.1; release; expect gone TutorialPlank; expect shown HintHand");

    FollowUntil("LadderHint");
    // The plank's button is dead during the ladder's step; the one plank counted is that placed
    // before.
    Play("press TutorialHorizontal; move TargetVertical; release; expect animation Tutorial LadderHint");
    EXPECT_EQ(Count("TutorialPlank"), 1u);

    FollowUntil("MosslingHint");
    const Vec3 home = Named("IntroMossling").Position();
    Play("press IntroMossling; move world:4,2");
    InputFeed::Press(1, PointOf("IntroMossling"));
    Play("wait 0.1");
    InputFeed::Release(1, PointOf("TargetWheel"));
    Play("wait 0.1; expect animation IntroMossling move_pickedUp; pause; resume; wait 0.1; release");
    // Compared exactly, since a dropped animal must return to its place and not just near it.
    EXPECT_EQ(Named("IntroMossling").Position(), home);
    FollowUntil("Over");
}

TEST_F(TutorialTest, TheStarWaitsOnThePlankAndASecondTapDoesNotDelayIt) {
    FollowUntil("StarHint");
    Play("wait 30");
    EXPECT_GT(Named("TutorialStar").Position().y, Named("TargetWheel").Position().y);

    const int heard = TimesHeard("StarCollect");
    // Both taps sound, but the end is timed from the first. The star is still there about 1.1 s
    // after it and the save must follow within 0.2 s, too soon if the second tap had begun the
    // wait again.
    Play("press TutorialStar; release; wait 0.3; press TutorialStar; release; wait 0.8");
    EXPECT_EQ(TimesHeard("StarCollect"), heard + 2);
    Play("expect shown TutorialStar; until saved tutorial_finished 1 0.2; expect gone TutorialStar");
}

TEST_F(TutorialTest, AHintPastTheLastTargetDoesNothing) {
    FollowUntil("PlankHint");
    // Fetched while this hand is on show. The mossling's step has a hand of its own, and by then
    // this one has no target left.
    auto& hand = Named<FingerMoveToTarget>("HintHand");
    FollowUntil("MosslingHint");
    hand.StartAnimation({});
    EXPECT_FALSE(hand.GetObject().IsActive());
}

}  // namespace
}  // namespace game
