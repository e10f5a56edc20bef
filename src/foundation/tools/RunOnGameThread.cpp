#include "foundation/tools/RunOnGameThread.h"

#include "engine/scene/Engine.h"

namespace vantrel {

void RunOnGameThread::Run(Action action) {
    // Objects can only be made on the main thread, wherever the first call comes from.
    static std::once_flag instanceRequested;
    std::call_once(instanceRequested, [] { Engine::Post([] { instance(); }); });

    const std::lock_guard lock(_mutex);
    queue.push_back(std::move(action));
    _queueEmtpy = false;
}

void RunOnGameThread::Run(Action action, float delay) {
    Run(RunLater(std::move(action), delay));
}

void RunOnGameThread::Run(Routine routine) {
    Run([held = std::make_shared<Routine>(std::move(routine))] { instance()->StartRoutine(std::move(*held)); });
}

void RunOnGameThread::EveryFrame() {
    if (_queueEmtpy) return;
    {
        const std::lock_guard lock(_mutex);
        _queue.swap(queue);
        _queueEmtpy = true;
    }
    for (const Action& action : _queue) {
        if (action) action();
    }
    _queue.clear();
}

Routine RunOnGameThread::RunLater(Action action, float delay) {
    co_await Seconds(delay);
    if (action) action();
}

}  // namespace vantrel
