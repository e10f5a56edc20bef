/*
 * Opens the dialog with the caller's handler and, unless the dialog is already closed, reports
 * back to it as "Close", a name that none of the three button constants uses.
 */
#include "screens/race/hud/UI_InGame_Pause.h"

#include "engine/assets/Fields.h"

namespace vantrel {

UI_InGame_Pause* UI_InGame_Pause::Show(OnButtonClick onButtonClick) {
    UI_InGame_Pause* dialog = UI::Show<UI_InGame_Pause>();
    dialog->onButtonClick = std::move(onButtonClick);
    return dialog;
}

void UI_InGame_Pause::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Handler("UI_OnButtonClick", &UI_InGame_Pause::UI_OnButtonClick);
}

void UI_InGame_Pause::OnBack() {
    UI_BasicMonitor::OnBack();
    if (!isClose) onButtonClick(*this, "Close");
}

}  // namespace vantrel
