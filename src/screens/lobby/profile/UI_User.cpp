/*
 * Shows the player's data and refreshes it every frame, with the first refresh in Started. Level
 * and experience go through ShowNumber, which compares them with the last shown values in _level
 * and _experience, so that an unchanged number costs no new text. The sign-in and sign-out buttons
 * share one handler, which restarts the game whichever of them was tapped.
 */
#include "screens/lobby/profile/UI_User.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/android/ClipboardTool.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/ui/Dialogs.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

void ShowNumber(Label& label, int& shown, int value) {
    // The exchange stores the new value and returns the old one in a single step. The fields start
    // at -1, so a first value of 0 still differs and is written.
    if (std::exchange(shown, value) != value) label.setText(Int32Tool::ToStringN0(value));
}

}  // namespace

void UI_User::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_userName", UI_userName);
    fields.Add("UI_ID", UI_ID);
    fields.Add("UI_level", UI_level);
    fields.Add("UI_mileage", UI_mileage);
    fields.Add("UI_experience", UI_experience);
    fields.Add("UI_IDCopyButton", UI_IDCopyButton);
    fields.Add("UI_loginButton", UI_loginButton);
    fields.Add("UI_logoutButton", UI_logoutButton);
    fields.Optional("UI_OKButton", UI_OKButton);
    fields.Handler("UI_OnIDCopyClick", &UI_User::UI_OnIDCopyClick);
    fields.Handler("UI_OnLoginoutClick", &UI_User::UI_OnLoginoutClick);
}

void UI_User::Started() {
    ContentsRefresh();
    (GameServiceHelper::isAuthenticated() ? UI_logoutButton : UI_loginButton)->SetActive(true);
}

void UI_User::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    ContentsRefresh();
}

void UI_User::ContentsRefresh() {
    const GameData& data = GameData::instance();
    // The name is free text, so it is escaped to keep markup in it from being taken as formatting.
    UI_userName->setText(Markup::Escape(GameData::userName));
    UI_ID->setText(GameData::deviceUniqueID());
    ShowNumber(*UI_level, _level, data.level.value());
    _mileage.Refresh(*UI_mileage, data.mileage.value());
    ShowNumber(*UI_experience, _experience, data.experience.value());
}

void UI_User::UI_OnIDCopyClick() {
    const std::string& ID = GameData::deviceUniqueID();
    // An empty ID is copied as "Vantrel ID: none".
    ClipboardTool::setText("Vantrel ID: " + (ID.empty() ? "none" : ID));
    Dialogs::Tell("ID has been copied.");
}

void UI_User::UI_OnLoginoutClick() {
    GameData::instance().Restart(true, true, true);
}

}  // namespace vantrel
