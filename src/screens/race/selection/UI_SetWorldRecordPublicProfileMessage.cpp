/*
 * Keeps one stored day for each opener and compares it with today's to decide whether the notice
 * is due. Show does not ask IsDue itself, so that check is left to the caller. Closing with the
 * toggle on stores today under the opener's index, and IsDue then answers false until the day
 * changes.
 */
#include "screens/race/selection/UI_SetWorldRecordPublicProfileMessage.h"

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/host/Host.h"
#include "engine/host/UrlOpener.h"
#include "engine/host/WallClock.h"
#include "engine/widgets/Toggle.h"

namespace vantrel {

bool UI_SetWorldRecordPublicProfileMessage::IsDue(int index) {
    return GameSetting::instance().setWorldRecordPublicProfileMessages.at(index) != WallClock::Now().day();
}

UI_SetWorldRecordPublicProfileMessage* UI_SetWorldRecordPublicProfileMessage::Show(int index) {
    auto* notice = UI::Show<UI_SetWorldRecordPublicProfileMessage>();
    // Set here because OnClose uses it to pick the opener whose day is stored.
    notice->index = index;
    return notice;
}

void UI_SetWorldRecordPublicProfileMessage::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("HELP_URL", HELP_URL);
    fields.Add("UI_doNotShowThisMessageAgainForDay", UI_doNotShowThisMessageAgainForDay);
    fields.Handler("UI_OnHelpClick", &UI_SetWorldRecordPublicProfileMessage::UI_OnHelpClick);
}

void UI_SetWorldRecordPublicProfileMessage::OnBack() {
    UI_BasicMonitor::OnBack();
    Close();
}

void UI_SetWorldRecordPublicProfileMessage::OnClose() {
    // With the toggle off the stored day stays as it was, so the notice remains due.
    if (!UI_doNotShowThisMessageAgainForDay->value()) return;
    GameSetting::instance().setWorldRecordPublicProfileMessages.at(index) = WallClock::Now().day();
}

void UI_SetWorldRecordPublicProfileMessage::UI_OnHelpClick() {
    Host::Get<UrlOpener>().Open(HELP_URL);
}

}  // namespace vantrel
