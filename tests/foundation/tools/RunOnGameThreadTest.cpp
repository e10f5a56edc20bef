/*
 * Checks that actions handed to RunOnGameThread from any thread run on the thread that steps the
 * engine, in the order each thread queued them, and that nested and delayed actions wait for their
 * turn.
 */
#include "foundation/tools/RunOnGameThread.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "engine/scene/Engine.h"

namespace vantrel {
namespace {

// These tests stand on the engine alone, so that the thread sanitizer needs no build of the whole game.
void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Step(1 / 60.f);
}

TEST(RunOnGameThread, RunsEachThreadsActionsOnceInOrderOnTheMainThread) {
    constexpr int THREADS = 8;
    constexpr int ACTIONS = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran[THREADS];
    std::atomic<int> queuing = THREADS;

    std::vector<std::jthread> threads;
    for (std::vector<int>& numbers : ran) {
        threads.emplace_back([&] {
            for (int i = 0; i < ACTIONS; ++i) {
                // The index is copied because the action runs later. The main thread alone appends
                // to the vectors, so they need no lock, and -1 marks an action run elsewhere.
                RunOnGameThread::Run([&, i] { numbers.push_back(std::this_thread::get_id() == mainThread ? i : -1); });
            }
            --queuing;
        });
    }
    while (queuing > 0) RunFrames(1);
    // Actions queued after the last pump but before the counter reached zero still need this
    // frame.
    RunFrames(1);

    std::vector<int> expected(ACTIONS);
    std::iota(expected.begin(), expected.end(), 0);
    for (const std::vector<int>& numbers : ran) EXPECT_EQ(numbers, expected);
}

TEST(RunOnGameThread, NestedActionsWaitAFrameAndDelayedOnesTheirTime) {
    std::string log;
    RunOnGameThread::Run([&] { log += "late "; }, 0.5f);
    RunOnGameThread::Run([&] {
        log += "outer ";
        RunOnGameThread::Run([&] { log += "inner "; });
    });
    RunFrames(1);
    EXPECT_EQ(log, "outer ");
    // After 28 frames 0.467 s have passed, short of 0.5; six more make 0.567 s.
    RunFrames(27);
    EXPECT_EQ(log, "outer inner ");
    RunFrames(6);
    EXPECT_EQ(log, "outer inner late ");
}

}  // namespace
}  // namespace vantrel
