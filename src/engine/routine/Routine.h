#pragma once

// Routines are coroutines that a component owns (see `Component::StartRoutine`). Write one as a member function that
// returns `Routine` and takes its arguments by value. Inside it, `co_await` one of: `NextFrame()`, `EndOfFrame()`,
// `Seconds(s)`, a `WaitCondition`, another routine's call (run in line), or the handle of a started routine.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace vantrel {

class WaitCondition;

/// What a started routine is waiting for, and where it goes on.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, Time, Condition };

    Kind kind = Kind::Frame;
    double until = 0;  ///< engine time, seconds
    WaitCondition* condition = nullptr;
    std::coroutine_handle<> resume;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle; }
    Handle await_suspend(Handle caller) const {
        _handle.promise() = {caller.promise().wait, caller};
        return _handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const {
        *routine.promise().wait = {.kind = RoutineWait::Kind::Frame, .resume = routine};
    }
};

/// Goes on after this frame has been drawn.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const {
        *routine.promise().wait = {.kind = RoutineWait::Kind::EndOfFrame, .resume = routine};
    }
};

/// Waits on the engine's own time, and for one frame at least.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : _seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;

private:
    float _seconds;
};

/// A wait that is polled at once and then once a frame.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool keepWaiting() = 0;

    bool await_ready() { return !keepWaiting(); }
    void await_suspend(Routine::Handle routine) {
        *routine.promise().wait = {.kind = RoutineWait::Kind::Condition, .condition = this, .resume = routine};
    }
    void await_resume() const {}
};

/// Names a started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle final : public WaitCondition {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    bool keepWaiting() override { return isRunning(); }

private:
    friend class Scheduler;

    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

}  // namespace vantrel
