// The everyday uses of `UI_Popup`: under the game's title, over a shadow. Texts are keys of the string table.
#pragma once

#include <functional>
#include <string>

namespace vantrel::Dialogs {

/// A notice with an OK button that also closes by itself. `onClose` runs however it was closed.
void Tell(const std::string& text, std::function<void()> onClose = nullptr);

/// A No/Yes question. It is closed before it reports, so it reports once. The back key answers No.
void Ask(const std::string& question, std::function<void(bool yes)> onAnswer);
void Confirm(const std::string& question, std::function<void()> onYes);

}  // namespace vantrel::Dialogs
