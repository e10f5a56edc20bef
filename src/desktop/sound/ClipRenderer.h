#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sound/AudioClip.h"

namespace vantrel {

/// Renders clips to 16-bit samples on one background thread.
class ClipRenderer {
public:
    using Samples = std::vector<std::int16_t>;

    std::future<Samples> Enqueue(std::shared_ptr<const AudioClip> clip);
    /// Moves a waiting clip to the front of the queue.
    void Hurry(const AudioClip& clip);

private:
    struct Job {
        std::shared_ptr<const AudioClip> clip;
        std::promise<Samples> samples;
    };

    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasJobs;
    std::deque<Job> _jobs;
    std::jthread _worker{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace vantrel
