#pragma once

#include <cstdint>

namespace vantrel {

/// The engine's own time. It is never scaled, and stands still while the application is paused.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;    ///< seconds of one physics step
    static constexpr float MAX_FRAME_TIME = 1 / 3.f;  ///< a longer frame counts as this long

    /// The length of this frame, seconds.
    static float deltaTime() { return _deltaTime; }
    /// Seconds since the start.
    static double time() { return _time; }
    static std::int64_t frameCount() { return _frameCount; }

private:
    friend class Engine;

    static inline float _deltaTime = 0;
    static inline double _time = 0;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace vantrel
