/*
 * Checks when component callbacks fire, what destruction inside them does, how transforms combine
 * and in what order a frame runs. Probes and a Stepper append words to a text while frames are
 * played, and the tests compare that text as a whole, so a missing, extra or misplaced call fails.
 * Probe::Take() also empties the record, which separates one check from the next.
 */
#include "Probe.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using test::Probe;

namespace {

using ObjectTest = test::EngineTest;

TEST_F(ObjectTest, ATemplateWakesWholeAndAnInactivePartWhenItIsFirstActivated) {
    bool treeWasWhole = false;
    Template::Register("Things/a", [&](Object& root) {
        // This looks for c, which is added last, and for the position given to Instantiate(), so
        // it holds only if callbacks wait until the tree is built and placed.
        root.Add<Probe>().at["create"] = [&] { treeWasWhole = root.FindChild("c") && root.Position().x == 5; };
        Object& hidden = root.AddChild("b");
        hidden.Add<Probe>();
        hidden.SetActive(false);
        root.AddChild("c").Add<Probe>();
    });

    Object& instance = Template("Things/a").Instantiate({.position = Vec3(5, 0, 0)});
    EXPECT_TRUE(treeWasWhole);
    EXPECT_EQ(Probe::Take(), "a.create a.enable c.create c.enable ");

    instance.FindChild("b")->SetActive(true);
    RunFrames();
    // Although b woke after a and c, starts and frames follow the order of the tree, and all
    // starts come before the first frame call.
    EXPECT_EQ(Probe::Take(), "b.create b.enable a.start b.start c.start a.frame b.frame c.frame ");
}

TEST_F(ObjectTest, AnObjectMayBeDestroyedInsideAnyOfItsOwnCallbacks) {
    // Only what was reached is undone. Destroyed in create, a was never enabled and gets no
    // disable, and b never woke and gets no call. In start both are awake, so both are disabled
    // before either is destroyed.
    const std::pair<std::string, std::string> cases[] = {
        {"create", "a.create a.destroy "},
        {"enable", "a.create a.enable a.disable a.destroy "},
        {"start", "a.create a.enable b.create b.enable a.start a.disable b.disable a.destroy b.destroy "},
    };
    for (const auto& [moment, expected] : cases) {
        Ref<Object> ref;
        Template::Build({.name = "a"}, [&](Object& root) {
            ref = root;
            root.Add<Probe>().at = {{moment, [&root] { root.DestroyNow(); }},
                                    {"destroy", [&root] { root.DestroyNow(); }}};
            root.AddChild("b").Add<Probe>();
        });
        RunFrames(2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(Probe::Take(), expected);
    }
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndAnExceptionStopsNobody) {
    const Ref<Probe> first = Object::Create("a").Add<Probe>();
    first->at["frame"] = [&] {
        first->GetObject().Destroy();
        throw std::runtime_error("oops");
    };
    std::vector<bool> firstSeen;
    // In the first frame b still runs after the throw and still sees a, whose Destroy() is
    // pending; in the second it is gone.
    Object::Create("b").Add<Probe>().at["frame"] = [&] { firstSeen.push_back(first); };

    RunFrames(2);
    EXPECT_EQ(firstSeen, (std::vector{true, false}));
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(ObjectTest, AChildTurnsWithItsParentAndKeepsItsPlaceWhenItLeaves) {
    Object& ring = Object::Create("ring");
    Object& rider = ring.AddChild("rider", {4, 0, 0});
    EXPECT_EQ(rider.Position(), Vec3(4, 0, 0));

    ring.SetLocalRotation({0, 90, 0});
    ring.SetLocalScale(Vec3(2));
    // The ring's scale turns the offset 4 into 8, and its quarter turn about y swings that onto
    // -z. With the rider's world rotation reset, its local x of 1 becomes 2 along the world's x.
    rider.SetRotation({});
    EXPECT_LT(glm::distance(rider.Position(), Vec3(0, 0, -8)), 1e-4f);
    EXPECT_LT(glm::distance(rider.ToWorld({1, 0, 0}), Vec3(2, 0, -8)), 1e-4f);

    rider.SetParent(nullptr);
    EXPECT_LT(glm::distance(rider.ToWorld({1, 0, 0}), Vec3(2, 0, -8)), 1e-4f);
}

class Stepper : public Component {
public:
    explicit Stepper(std::string& steps) : m_steps(steps) {}

    Routine Walk() {
        co_await NextFrame();
        m_steps += "routine ";
        co_await EndOfFrame();
        m_steps += "end ";
    }

private:
    void OnPhysicsStep() override { m_steps += "physics "; }
    void OnFrame() override { m_steps += "frame "; }
    void OnAnimate() override { m_steps += "animate "; }
    void OnLateFrame() override { m_steps += "late "; }

    std::string& m_steps;
};

TEST_F(ObjectTest, AFrameRunsInItsOrderAndOnlyTheSystemSceneWhilePaused) {
    std::string steps;
    auto& stepper = Object::Create("a").Add<Stepper>(steps);
    RunFrames();
    stepper.StartRoutine(stepper.Walk());
    services = {[&] { steps += "input "; }, [&] { steps += "world "; }, [&] { steps += "tweens "; },
                [&] { steps += "draw "; }};
    steps.clear();
    RunFrames();
    EXPECT_EQ(steps, "input physics world frame routine animate tweens late draw end ");

    // With the service hooks gone only the stepper could still write, so an empty text shows that
    // the pause holds back its scene.
    services = {};
    steps.clear();
    Scenes::System().Add("sheet").Add<Probe>();
    World::SetPaused(PauseReason::SystemSheet, true);
    RunFrames();
    EXPECT_EQ(steps, "");
    EXPECT_EQ(Probe::Take(), "sheet.create sheet.enable sheet.start sheet.frame ");
}

}  // namespace
