/*
 * Reduces the popup to plain callbacks. Confirm is Ask with the No dropped, so its caller hears
 * nothing of a refusal.
 */
#include "foundation/ui/Dialogs.h"

#include "foundation/ui/UI_Popup.h"

namespace vantrel::Dialogs {

void Tell(const std::string& text, std::function<void()> onClose) {
    UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE, text, std::move(onClose), true, UI_Popup::DEFAULT_AUTO_CLOSE_TIME);
}

void Ask(const std::string& question, std::function<void(bool yes)> onAnswer) {
    const auto closeAndAnswer = [onAnswer = std::move(onAnswer)](UI_Popup& popup, const std::string& button) {
        popup.Close();
        // The popup reports its button as text: "2" is Yes, and anything else counts as No.
        onAnswer(button == "2");
    };
    UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, question, closeAndAnswer, true);
}

void Confirm(const std::string& question, std::function<void()> onYes) {
    Ask(question, [onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
    });
}

}  // namespace vantrel::Dialogs
