// Keeps frames from coming faster than the display shows them, also where swapping buffers does not wait.
#pragma once

#include <chrono>

namespace vantrel {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float WaitForNextFrame(float period);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _due = _frameStart;
};

}  // namespace vantrel
