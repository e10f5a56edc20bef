#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vantrel {
namespace {

/// A little faster than the display, so that where swapping does wait, it sets the pace and no refresh is missed.
constexpr float PERIOD_SHARE = 0.98f;

}  // namespace

float FramePacer::WaitForNextFrame(float period) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period * PERIOD_SHARE));
    _due = std::max(_due + step, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point previous = std::exchange(_frameStart, Clock::now());
    return std::chrono::duration<float>(_frameStart - previous).count();
}

}  // namespace vantrel
