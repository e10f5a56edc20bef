/*
 * Shows the title of a reached event with a sound. The button pays nothing itself: it closes the
 * popup and opens UI_Event in the mode that lists all events.
 */
#include "screens/lobby/events/UI_EventPopup.h"

#include "data/tables/EventData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/AudioController.h"
#include "screens/lobby/events/UI_Event.h"

namespace vantrel {

UI_EventPopup* UI_EventPopup::Show(const EventData& data) {
    UI_EventPopup* popup = UI::Show<UI_EventPopup>();
    // Kept as a pointer and read in Started, so the event must still exist then.
    popup->_data = &data;
    return popup;
}

void UI_EventPopup::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("SHOW_AUDIO_ID", SHOW_AUDIO_ID);
    fields.Add("UI_contents", UI_contents);
    fields.Handler("UI_OnGetRewardClick", &UI_EventPopup::UI_OnGetRewardClick);
}

void UI_EventPopup::Created() {
    UI_BasicMonitor::Created();
    _instance = this;
}

void UI_EventPopup::Started() {
    UI_contents->setText(_data->localizeTitle());
    AudioController::instance()->Play(SHOW_AUDIO_ID, nullptr);
}

void UI_EventPopup::UI_OnGetRewardClick() {
    Close();
    UI_Event::Show(true);
}

}  // namespace vantrel
