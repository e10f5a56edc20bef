#pragma once

// The camera's shake: a wave that grows with the speed and comes in bursts.

#include "engine/math/Curve.h"
#include "foundation/tools/RandomBox.h"
#include "foundation/tools/Timers.h"

namespace vantrel {

class Fields;

class CameraWave {
public:
    static constexpr float AMPLITUDE_MAX_SPEED = 300;

    void Describe(Fields& fields);
    /// Draws the intervals between bursts.
    void Initialize();
    /// Advances the wave and returns its value in degrees.
    float Get(float deltaTime, float speed);

    Curve baseWaveGraph;   ///< Over one loop of three units.
    float frequency = 20;  ///< Units a second.
    Curve amplitudeGraph;  ///< Over the speed as a share of AMPLITUDE_MAX_SPEED.
    float amplitude = 1;

private:
    TimeCount _burstTimer{3, true};
    floatRandomBox _burstIntervals;
    float _burstLevel = 1;
    TimeLoop _phase{3};
};

}  // namespace vantrel
