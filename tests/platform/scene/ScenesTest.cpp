/*
 * Checks loading, holding, stacking and unloading of scenes. The fixture registers three scenes,
 * each with one Probe named after it and two counted warm-up steps, and starts every test in the
 * first. Requests are followed by RunFrames() before their outcome is read.
 */
#include "Probe.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using test::Probe;

namespace {

class ScenesTest : public test::EngineTest {
protected:
    ScenesTest() {
        for (const std::string name : {"first", "second", "third"}) {
            const auto warmUp = [this] { ++warmUps; };
            // The builder is kept beyond this loop, so it captures name by value.
            Scenes::Register({name, -1, [name](Scene& scene) { scene.Add(name).Add<Probe>(); }, {warmUp, warmUp}});
        }
        Scenes::Load("first");
        RunFrames();
    }

    int warmUps = 0;
};

TEST_F(ScenesTest, AHeldLoadWaitsAtNineTenthsAndThenReplacesAllButTheKept) {
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    const SceneOperationPtr load = Scenes::LoadAsync("second");
    load->allowActivation = false;
    RunFrames(10);
    // Both steps belong to the second scene; loading the first with Load() adds none to the count.
    EXPECT_EQ(warmUps, 2);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::Active().Name(), "first");

    Probe::Take();
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    // The old scene is torn down completely before the new one wakes, all within one frame.
    EXPECT_EQ(Probe::Take(), "first.disable first.destroy second.create second.enable second.start second.frame ");
    EXPECT_TRUE(kept);
}

TEST_F(ScenesTest, UnloadingTheActiveOverlayHandsBackToTheSceneBelow) {
    Scenes::Load("second", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Scenes::Active().Name(), "first");

    const Ref<Scene> overlay = Scenes::FindLoaded("second");
    Scenes::SetActive(*overlay);
    // New objects go into the active scene, so this one must vanish with the overlay, and a
    // repeated unload request must change nothing.
    const Ref<Object> made = Object::Create("made");
    Scenes::UnloadAsync(*overlay);
    Scenes::UnloadAsync(*overlay);
    RunFrames();
    EXPECT_FALSE(overlay || made);
    EXPECT_EQ(Scenes::Active().Name(), "first");
}

TEST_F(ScenesTest, AHeldLoadDoesNotSurviveTheSceneThatAskedForIt) {
    const SceneOperationPtr load = Scenes::LoadAsync("second");
    load->allowActivation = false;
    Scenes::Load("third");
    RunFrames();
    load->allowActivation = true;
    RunFrames(10);
    EXPECT_EQ(Scenes::Active().Name(), "third");
}

}  // namespace
