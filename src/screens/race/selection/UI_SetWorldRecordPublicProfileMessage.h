// Asks the player to make the game-service profile public, so that it is ranked. The player can silence it for the
// day, apart for each of the two screens that open it.
#pragma once

#include <string>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class UI_SetWorldRecordPublicProfileMessage final : public UI_BasicMonitor {
public:
    // The openers' indices.
    static constexpr int FROM_SELECTION = 0;
    static constexpr int FROM_RESULT = 1;

    /// It has not been silenced today for that opener.
    static bool IsDue(int index);
    static UI_SetWorldRecordPublicProfileMessage* Show(int index);

    void Describe(Fields& fields) override;
    void OnBack() override;
    void UI_OnHelpClick();

    std::string HELP_URL;  ///< The service's page on who can see a profile.
    Ref<Toggle> UI_doNotShowThisMessageAgainForDay;

private:
    void OnClose() override;

    int index = FROM_SELECTION;
};

}  // namespace vantrel
