// Offers one more world-record try for an advert, when the day's are used up. It sits on an ordinary popup, whose
// advert button it keeps up to date.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/tools/Timers.h"

namespace vantrel {

class Button;
class Label;
class UI_Popup;

class UI_Race_WorldRecordPopup final : public Component {
public:
    /// `onRefresh` may be empty. It is called once the advert has been asked for.
    static UI_Popup* Show(std::function<void()> onRefresh);

    void UpdateAdvertiseRefrsh(bool ignoreUpdate);

private:
    void EveryFrame() override { UpdateAdvertiseRefrsh(false); }

    Ref<Button> UI_advertiseButton;
    Ref<Label> UI_advertiseLabel;
    TimeCount updateAdvertiseRefreshTimeCount{0.5f, false};
};

}  // namespace vantrel
