#include "foundation/tools/RunOnGameThread.h"

#include <numeric>
#include <thread>

#include "support/EngineTest.h"

namespace vantrel {
namespace {

using RunOnGameThreadTest = EngineTest;

TEST_F(RunOnGameThreadTest, RunsEachThreadsActionsOnceInOrderOnTheMainThread) {
    constexpr int THREADS = 8;
    constexpr int ACTIONS = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran[THREADS];
    std::atomic<int> queuing = THREADS;

    std::vector<std::jthread> threads;
    for (std::vector<int>& numbers : ran) {
        threads.emplace_back([&] {
            for (int i = 0; i < ACTIONS; ++i) {
                RunOnGameThread::Run([&, i] { numbers.push_back(std::this_thread::get_id() == mainThread ? i : -1); });
            }
            --queuing;
        });
    }
    while (queuing > 0) RunFrames(1);
    RunFrames(1);

    std::vector<int> expected(ACTIONS);
    std::iota(expected.begin(), expected.end(), 0);
    for (const std::vector<int>& numbers : ran) EXPECT_EQ(numbers, expected);
}

TEST_F(RunOnGameThreadTest, NestedActionsWaitAFrameAndDelayedOnesTheirTime) {
    std::string log;
    RunOnGameThread::Run([&] { log += "late "; }, 0.5f);
    RunOnGameThread::Run([&] {
        log += "outer ";
        RunOnGameThread::Run([&] { log += "inner "; });
    });
    RunFrames(1);
    EXPECT_EQ(log, "outer ");
    RunSeconds(0.45f);
    EXPECT_EQ(log, "outer inner ");
    RunSeconds(0.1f);
    EXPECT_EQ(log, "outer inner late ");
}

}  // namespace
}  // namespace vantrel
