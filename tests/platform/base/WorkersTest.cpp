/*
 * Runs jobs on worker threads and checks that their results, errors and log lines reach the main
 * thread in order.
 */
#include <algorithm>

#include "platform/base/Workers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using WorkersTest = test::EngineTest;

TEST_F(WorkersTest, ResultsFailuresAndLogLinesArriveOnTheMainThreadInOrder) {
    Workers queue;
    std::vector<int> results;
    for (int i = 0; i < 50; ++i) {
        // A job on the main thread would yield -1 and spoil the sorted run from 0.
        queue.Run([i] { return MainThread::IsCurrent() ? -1 : i; }).Then([&](int result) {
            results.push_back(result);
        });
    }
    const Future<> failed = queue.Run([] {
        Log::Info("from a worker");
        throw std::runtime_error("broken");
    });

    Workers::WaitForAll();
    // The jobs are finished, but their callbacks wait for a frame.
    EXPECT_TRUE(results.empty());
    RunFrames();
    EXPECT_EQ(results.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(results) && results.front() == 0);
    EXPECT_EQ(TimesLogged("from a worker"), 1);
    EXPECT_THROW(failed.Get(), std::runtime_error);
}

}  // namespace
