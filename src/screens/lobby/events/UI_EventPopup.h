// Announces an event that has been reached, and leads to its reward.
#pragma once

#include <string>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
struct EventData;

class UI_EventPopup final : public UI_BasicMonitor {
public:
    /// The newest one, or null.
    static UI_EventPopup* instance() { return _instance; }
    static UI_EventPopup* Show(const EventData& data);

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }
    void UI_OnGetRewardClick();

    std::string SHOW_AUDIO_ID = "efx_ui_buy_get_05";
    Ref<Label> UI_contents;

private:
    void Created() override;
    void Started() override;

    static inline Ref<UI_EventPopup> _instance;

    const EventData* _data = nullptr;
};

}  // namespace vantrel
