// A colour that loops along a curve on the game clock. It paints nothing itself: its users copy `now`.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/tools/Timers.h"

namespace vantrel {

class UITweenColor final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first time that it is switched on, it begins after `startDelay`; later it goes on at once.
    void setPlay(bool play);
    void BeginUpdate() { _update = true; }

    Color from{1, 1, 1, 1};
    Color to{1, 1, 1, 1};
    Color now{1, 1, 1, 1};
    Curve curve;
    float curveTime = 1;   ///< The length of the loop, in the curve's time.
    float startDelay = 0;  ///< Seconds.
    float duration = 1;    ///< Seconds for each unit of the curve's time.
    bool autoPlay = false;

private:
    void Started() override;
    void EveryFrame() override;

    bool _play = false;
    bool _beginUpdate = false;
    bool _update = false;
    TimeLoop _timeLoop;
};

}  // namespace vantrel
