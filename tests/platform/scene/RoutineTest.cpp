/*
 * Checks how routines end, how results and exceptions travel through nested ones, and what happens
 * when a routine destroys its own owner. Each test starts a routine, plays frames to resume it,
 * and reads what it left in variables that outlive it.
 */
#include "Probe.h"
#include "platform/base/Workers.h"
#include "platform/scene/Routine.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using RoutineTest = test::EngineTest;

// The routine's frame holds this pointer, so use_count() drops back to 1 only when that frame has
// been freed.
Routine Count(std::shared_ptr<int> frames) {
    while (true) {
        co_await NextFrame();
        ++*frames;
    }
}

TEST_F(RoutineTest, ItEndsWithItsOwnerAndFreesWhatItHeld) {
    const std::function<void(Component&, RoutineHandle)> endings[] = {
        [](Component& owner, RoutineHandle) { owner.GetObject().DestroyNow(); },
        [](Component&, RoutineHandle handle) { handle.Stop(); },
        [](Component& owner, RoutineHandle) {
            // Deactivating ends the routine for good; activating the owner again must not revive
            // it.
            owner.GetObject().SetActive(false);
            owner.GetObject().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        const auto frames = std::make_shared<int>();
        auto& owner = Object::Create("owner").Add<test::Probe>();
        const RoutineHandle handle = owner.StartRoutine(Count(frames));
        RunFrames(3);

        end(owner, handle);
        EXPECT_FALSE(handle.IsRunning());
        RunFrames(3);
        EXPECT_EQ(*frames, 3);
        EXPECT_EQ(frames.use_count(), 1);
    }
}

Async<int> Double(int number) {
    co_await Seconds(0.5f);
    const Future<int> doubled = Workers::Shared().Run([number] { return number * 2; });
    // The job is already handed out here, so its future is dropped unawaited. The job works on its
    // own copy of number.
    if (number < 0) throw std::runtime_error("negative");
    co_return co_await doubled;
}

Routine DoubleThenFail(int* result) {
    *result = co_await Double(21);
    *result = co_await Double(-1);
}

TEST_F(RoutineTest, ResultsAndExceptionsComeUpThroughNestedRoutines) {
    int result = 0;
    const RoutineHandle handle = Routines::Start(DoubleThenFail(&result));
    RunSeconds(0.45f);
    EXPECT_EQ(result, 0);

    // The worker's time is not tied to frames, so this waits for a condition. The second call
    // throws before its assignment, which leaves 42.
    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{"negative"});
}

Routine DestroyOwner(Ref<Object> owner, std::string* steps) {
    co_await NextFrame();
    // The routine is running while its owner goes, so it carries on to the next co_await and is
    // not resumed from there.
    owner->DestroyNow();
    *steps += "destroyed ";
    co_await EndOfFrame();
    *steps += "went on";
}

TEST_F(RoutineTest, ItMayDestroyItsOwnOwner) {
    std::string steps;
    Object& owner = Object::Create("owner");
    owner.Add<test::Probe>().StartRoutine(DestroyOwner(owner, &steps));
    RunFrames(3);
    EXPECT_EQ(steps, "destroyed ");
}

}  // namespace
