/*
 * Multiplies a looping wave by a strength for the speed and by a burst level that jumps to 1 and
 * then fades. Initialize has to fill the intervals before Get draws from them.
 */
#include "race/camera/CameraWave.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {

void CameraWave::Describe(Fields& fields) {
    fields.Add("baseWaveGraph", baseWaveGraph);
    fields.Add("frequency", frequency);
    fields.Add("amplitudeGraph", amplitudeGraph);
    fields.Add("amplitude", amplitude);
}

void CameraWave::Initialize() {
    _burstIntervals = {0.1f, 1, 50};
}

float CameraWave::Get(float deltaTime, float speed) {
    constexpr float BURST_FADE = 0.5f;
    if (_burstTimer.Update(deltaTime)) {
        _burstTimer.checkTime = _burstIntervals.random();
        _burstLevel = 1;
    } else {
        // The level shrinks by a share of itself, half per second: a frame of 0.02 s takes off 1%.
        _burstLevel = SingleTool::Lerp(_burstLevel, 0, deltaTime * BURST_FADE);
    }
    return baseWaveGraph.Evaluate(_phase.Update(frequency * deltaTime)) *
           amplitudeGraph.Evaluate(speed / AMPLITUDE_MAX_SPEED) * amplitude * _burstLevel;
}

}  // namespace vantrel
