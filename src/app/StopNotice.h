// What the player is shown when a start stops: why, in the system's language, on standard error and on the screen.
// Over the game's window it is the game's own popup, with one button that quits; the system's plain box stands in
// where the game cannot draw, and without a display only standard error is left.
#pragma once

#include "app/StartFailure.h"

namespace vantrel {

class GameWindow;
class UI_Popup;

/// Ends the run under way, if any, without saving anything of it, and tells why the start stopped. Returns when the
/// player has quitted, or at once when there is nothing to show it on. `window` is null where none could be opened.
void TellWhyTheStartStopped(const StartFailure& stop, GameWindow* window);
/// The popup that tells it over the game's window, in the string table's language; its button quits.
UI_Popup* ShowStopPopup(const StartFailure& stop);

}  // namespace vantrel
