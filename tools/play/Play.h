// Playing the game by a script, for commands other than `play`.
#pragma once

#include <string>

namespace vantrel {

/// Plays `script` on the drawing device installed, drawing one frame in a few: enough to meet every way in which the
/// screens draw, at a fraction of the cost. Throws `ScriptError` when a line fails.
void PlayDrawingNowAndThen(const std::string& script);

}  // namespace vantrel
