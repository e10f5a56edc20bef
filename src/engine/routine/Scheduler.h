#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace vantrel {

class Component;

/// Keeps the started routines and the delayed calls, and runs them in the order in which they came. A routine may
/// stop itself, so a stopped one is only marked, and is freed when none is running.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(const RoutineHandle& routine);
    static void StopAll(const Component& owner);
    static bool IsRunning(const RoutineHandle& routine);

    static void Invoke(Component& owner, float seconds, std::function<void()> call);
    static void CancelInvokes(const Component& owner);

    /// Runs the delayed calls that are due, then the routines whose wait is over.
    static void RunFrame();
    static void RunEndOfFrame();
    static void FreeEnded();

private:
    struct Task;
    struct State;

    static State& state();
    static Task* Find(const RoutineHandle& routine);
    static void Resume(Task& task);
    static void RunDelayedCalls();
};

}  // namespace vantrel
