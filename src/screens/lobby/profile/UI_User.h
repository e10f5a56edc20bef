// The player's profile: name, device ID, level, mileage and experience, kept up to date while it is open. Its button
// for signing in or out saves, and starts the game over at the sign-in.
#pragma once

#include "foundation/ui/UI_BasicMonitor.h"
#include "screens/lobby/MileageText.h"

namespace vantrel {

class Label;

class UI_User final : public UI_BasicMonitor {
public:
    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }

    void UI_OnIDCopyClick();
    void UI_OnLoginoutClick();

    Ref<Label> UI_userName, UI_ID, UI_level, UI_mileage, UI_experience;
    Ref<GameObject> UI_IDCopyButton;
    Ref<GameObject> UI_loginButton, UI_logoutButton;
    Ref<GameObject> UI_OKButton;  ///< For platforms on which a game cannot sign out; it may be null.

private:
    void Started() override;
    void EveryFrame() override;

    void ContentsRefresh();

    int _level = -1;
    int _experience = -1;
    MileageText _mileage;
};

}  // namespace vantrel
