// Runs actions on the main thread, in the order in which they were queued. Any thread may call `Run`. An action that
// is queued by an action runs in the next frame.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

class RunOnGameThread final : public SingletonMonoBehaviour<RunOnGameThread> {
public:
    using Action = std::function<void()>;

    /// Main thread only.
    static RunOnGameThread* instance() { return CachedInstance(); }

    static void Run(Action action);
    /// `delay` is seconds of engine time.
    static void Run(Action action, float delay);
    static void Run(Routine routine);

private:
    void EveryFrame() override;

    static Routine RunLater(Action action, float delay);

    static inline std::mutex _mutex;
    static inline std::vector<Action> queue;             ///< Guarded by `_mutex`.
    static inline std::atomic<bool> _queueEmtpy = true;  ///< Written under `_mutex`, and read without it.
    std::vector<Action> _queue;                          ///< The actions being run.
};

}  // namespace vantrel
