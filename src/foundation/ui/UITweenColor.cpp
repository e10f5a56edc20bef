/*
 * Play and the delayed start are separate switches, and the colour moves only while both are on.
 */
#include "foundation/ui/UITweenColor.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/ColorTool.h"

namespace vantrel {

void UITweenColor::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("now", now);
    fields.Add("curve", curve);
    fields.Add("curveTime", curveTime);
    fields.Add("startDelay", startDelay);
    fields.Add("duration", duration);
    fields.Add("autoPlay", autoPlay);
}

void UITweenColor::setPlay(bool play) {
    _play = play;
    // The start is scheduled once. Switching off during the delay doesn't cancel it, but
    // EveryFrame still waits for play.
    if (play && !std::exchange(_beginUpdate, true)) Invoke(startDelay, [this] { BeginUpdate(); });
}

void UITweenColor::Started() {
    _timeLoop = TimeLoop(curveTime);
    if (autoPlay) setPlay(true);
}

void UITweenColor::EveryFrame() {
    if (!_play || !_update || duration <= 0) return;
    // With a duration of 2, a frame of 0.1 seconds advances the curve by 0.05.
    now = ColorTool::Lerp(from, to, curve.Evaluate(_timeLoop.Update(CTime::deltaTime() / duration)));
}

}  // namespace vantrel
