/*
 * Passes clips to one worker thread through a queue under a mutex; the samples come back through
 * the future that Enqueue returned.
 */
#include "desktop/sound/ClipRenderer.h"

#include <algorithm>
#include <limits>

namespace vantrel {

std::future<ClipRenderer::Samples> ClipRenderer::Enqueue(std::shared_ptr<const AudioClip> clip) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(clip)});
    _hasJobs.notify_one();
    return _jobs.back().samples.get_future();
}

void ClipRenderer::Hurry(const AudioClip& clip) {
    const std::lock_guard lock(_mutex);
    const auto job = std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& it) { return it.clip.get() == &clip; });
    // The others keep their order: hurrying C in A, B, C gives C, A, B. A clip already taken by
    // the worker isn't found, and nothing changes.
    if (job != _jobs.end()) std::rotate(_jobs.begin(), job, job + 1);
}

void ClipRenderer::Work(const std::stop_token& stop) {
    constexpr float FULL_SCALE = std::numeric_limits<std::int16_t>::max();
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_hasJobs.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Rendering runs unlocked, so that Enqueue and Hurry don't wait for it.
        lock.unlock();

        Samples samples;
        for (float sample : job.clip->render()) {
            samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
        }
        job.samples.set_value(std::move(samples));
    }
}

}  // namespace vantrel
