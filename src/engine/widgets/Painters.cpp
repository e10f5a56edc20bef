/*
 * Hands one function at a time to a fixed set of helper threads while the calling thread runs it
 * too. RunEverywhere publishes a pointer under the mutex and raises the round, Serve runs it once
 * a round, and the last helper to finish wakes the caller.
 */
#include "engine/widgets/Painters.h"

namespace vantrel {

Painters& Painters::instance() {
    static Painters painters;
    return painters;
}

void Painters::RunEverywhere(const std::function<void()>& work) {
    {
        const std::lock_guard lock(_mutex);
        _work = &work;
        _running = _helpers.size();
        ++_round;
    }
    _wake.notify_all();
    work();
    std::unique_lock lock(_mutex);
    // The helpers borrow the caller's `work` through a pointer, so it must outlive the slowest of
    // them.
    _finished.wait(lock, [this] { return _running == 0; });
    _work = nullptr;
}

Painters::Painters() {
    for (unsigned i = 1; i < THREADS; ++i) _helpers.emplace_back([this] { Serve(); });
}

Painters::~Painters() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _helpers.clear();
}

void Painters::Serve() {
    std::uint64_t done = 0;
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || _round != done; });
        if (_stopping) return;
        done = _round;
        const std::function<void()>& work = *_work;
        lock.unlock();
        work();
        lock.lock();
        if (--_running == 0) _finished.notify_one();
    }
}

}  // namespace vantrel
