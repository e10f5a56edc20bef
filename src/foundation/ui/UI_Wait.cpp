/*
 * Opens the overlay and, for a positive time, sets a timer that closes it through OnBack; zero or
 * less sets none.
 */
#include "foundation/ui/UI_Wait.h"

#include "engine/assets/Fields.h"

namespace vantrel {

UI_Wait* UI_Wait::Show(Parent parent, float autoCloseTime) {
    UI_Wait* wait = UI::Show<UI_Wait>(parent);
    if (autoCloseTime > 0) wait->Invoke(autoCloseTime, [wait] { wait->OnBack(); });
    return wait;
}

void UI_Wait::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("UI_androidProgressbar", UI_androidProgressbar);
}

}  // namespace vantrel
