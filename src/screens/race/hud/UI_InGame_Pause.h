// The dialog of a paused race. It reports a press by the button's name, and never closes itself.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class UI_InGame_Pause final : public UI_BasicMonitor {
public:
    using OnButtonClick = std::function<void(UI_InGame_Pause& dialog, const std::string& button)>;

    static constexpr const char* RESTART_BUTTON = "1";
    static constexpr const char* RESUME_BUTTON = "2";
    static constexpr const char* LOBBY_BUTTON = "3";

    static UI_InGame_Pause* Show(OnButtonClick onButtonClick);

    void Describe(Fields& fields) override;
    void UI_OnButtonClick(GameObject& button) { onButtonClick(*this, button.name); }
    /// Reports "Close".
    void OnBack() override;

private:
    OnButtonClick onButtonClick;
};

}  // namespace vantrel
