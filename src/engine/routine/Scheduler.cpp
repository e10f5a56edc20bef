/*
 * Runs coroutines and delayed calls from two lists that last as long as the process. A started
 * routine becomes a task and runs at once to its first wait, which the awaited object writes into
 * the task; later frames check that wait and resume the routine from it. Stopping or ending only
 * clears the task's owner, and FreeEnded then removes it. The lists may grow while they are being
 * run, so the loops go by index up to a count taken beforehand.
 */
#include "engine/routine/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace vantrel {

namespace {

struct DelayedCall {
    Ref<Component> owner;  ///< null once it has run or been cancelled
    double due;
    std::function<void()> call;
};

/// Frame times are floats, so their sum may fall just short of a round wait.
double DueTime(float seconds) {
    // The margin makes a 1 s wait begun at time 2 due at 2.999999.
    return Time::time() + seconds - 1e-6;
}

}  // namespace

struct Scheduler::Task {
    std::uint64_t id;
    const Component* owner;  ///< only compared; null once the routine has ended or been stopped
    Routine routine;
    RoutineWait wait;
    std::int64_t lastFrame = 0;

    bool IsWaitOver() const {
        // A routine that has already run in this frame waits for the next one, so even a wait of
        // zero seconds lasts a frame.
        if (lastFrame == Time::frameCount()) return false;
        switch (wait.kind) {
            case RoutineWait::Kind::Frame: return true;
            case RoutineWait::Kind::Time: return Time::time() >= wait.until;
            case RoutineWait::Kind::Condition: return !wait.condition->keepWaiting();
            // RunEndOfFrame resumes these without asking here, so such a wait can end in the frame
            // in which it began.
            case RoutineWait::Kind::EndOfFrame: return false;
        }
        return false;
    }
};

struct Scheduler::State {
    std::vector<std::unique_ptr<Task>> tasks;  ///< by rising id
    std::vector<std::unique_ptr<Task>> ended;  ///< being freed
    std::vector<DelayedCall> delayedCalls;
    std::uint64_t lastId = 0;
};

Scheduler::State& Scheduler::state() {
    static auto* state = new State();
    return *state;
}

void Seconds::await_suspend(Routine::Handle routine) const {
    *routine.promise().wait = {.kind = RoutineWait::Kind::Time, .until = DueTime(_seconds), .resume = routine};
}

bool RoutineHandle::isRunning() const {
    return Scheduler::IsRunning(*this);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine._handle) return {};

    Task& task = *state().tasks.emplace_back(new Task{++state().lastId, &owner, std::move(routine)});
    // The task lives on the heap, so this pointer stays valid when the list grows. A routine
    // awaited inside another copies the pointer from its caller, so the innermost wait lands in
    // this one place.
    task.routine._handle.promise().wait = &task.wait;
    task.wait.resume = task.routine._handle;
    Resume(task);
    return RoutineHandle(task.id);
}

void Scheduler::Resume(Task& task) {
    task.lastFrame = Time::frameCount();
    // This is the innermost suspended coroutine, which may differ from the task's own routine.
    // When an inner one ends, it passes control to its caller within this same call.
    task.wait.resume.resume();
    if (task.routine._handle.done()) task.owner = nullptr;
}

Scheduler::Task* Scheduler::Find(const RoutineHandle& routine) {
    const auto& tasks = state().tasks;
    // Ids only rise and new tasks go to the end, so the list is sorted. Ids begin at 1, so an
    // empty handle, with id 0, finds nothing.
    const auto found = std::ranges::lower_bound(tasks, routine._id, {}, [](const auto& task) { return task->id; });
    return found != tasks.end() && (*found)->id == routine._id ? found->get() : nullptr;
}

void Scheduler::Stop(const RoutineHandle& routine) {
    // A routine that stops itself still runs on to its next wait, and is not resumed after that.
    if (Task* task = Find(routine)) task->owner = nullptr;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& task : state().tasks) {
        if (task->owner == &owner) task->owner = nullptr;
    }
}

bool Scheduler::IsRunning(const RoutineHandle& routine) {
    const Task* task = Find(routine);
    return task && task->owner;
}

void Scheduler::Invoke(Component& owner, float seconds, std::function<void()> call) {
    state().delayedCalls.push_back({owner, DueTime(seconds), std::move(call)});
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (DelayedCall& delayed : state().delayedCalls) {
        if (delayed.owner == &owner) delayed.owner = nullptr;
    }
}

void Scheduler::RunDelayedCalls() {
    std::vector<DelayedCall>& calls = state().delayedCalls;
    // Calls added by a running call lie beyond the count and wait for the next frame, even with no
    // delay.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || Time::time() < calls[i].due) continue;
        calls[i].owner = nullptr;
        // The function is moved out before it runs, since a call that adds another may make the
        // vector move its elements.
        std::exchange(calls[i].call, nullptr)();
    }
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void Scheduler::RunFrame() {
    RunDelayedCalls();
    const auto& tasks = state().tasks;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        // A condition is the game's own code, and may stop the routine that waits for it.
        if (task.owner && task.IsWaitOver() && task.owner) Resume(task);
    }
}

void Scheduler::RunEndOfFrame() {
    const auto& tasks = state().tasks;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Each task is visited once, so a routine that awaits the end of the frame again goes on
        // in the next frame.
        if (tasks[i]->owner && tasks[i]->wait.kind == RoutineWait::Kind::EndOfFrame) Resume(*tasks[i]);
    }
}

void Scheduler::FreeEnded() {
    // The destructors of a routine's locals may start and stop routines, so the list is whole again before they run.
    std::vector<std::unique_ptr<Task>>& ended = state().ended;
    for (std::unique_ptr<Task>& task : state().tasks) {
        if (!task->owner) ended.push_back(std::move(task));
    }
    std::erase(state().tasks, nullptr);
    ended.clear();
}

}  // namespace vantrel
