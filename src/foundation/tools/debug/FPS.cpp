/*
 * Measures the frame rate in an endless routine that compares the frame counter with real time,
 * then updates the average and tells the listener.
 */
#include "foundation/tools/debug/FPS.h"

#include "engine/scene/Time.h"
#include "foundation/tools/debug/EnvironmentTool.h"

namespace vantrel {

std::string FPS::text() const {
    return std::to_string(value) + "/" + std::to_string(averageValue);
}

void FPS::Started() {
    // Stopping first keeps a repeated start from leaving two loops running.
    StopAllRoutines();
    StartRoutine(Measure());
}

Routine FPS::Measure() {
    for (;;) {
        const std::int64_t firstFrame = Time::frameCount();
        const double start = EnvironmentTool::realTime();
        co_await Seconds(frequency);

        const auto frames = static_cast<double>(Time::frameCount() - firstFrame);
        // Dividing by the measured time, not by `frequency`, allows for a late wake-up: 61 frames
        // in 1.02 s give 60.
        value = static_cast<int>(std::lrint(frames / (EnvironmentTool::realTime() - start)));
        // Both numbers are stored before `onChanged` runs, so a listener reads a matching pair.
        averageValue = averageBuffer.Put(value);
        if (onChanged) onChanged();
    }
}

}  // namespace vantrel
