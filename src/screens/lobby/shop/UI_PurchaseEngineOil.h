// The screen that replaces the selected motorbike's engine oil, for oil or an advert.
#pragma once

#include "screens/lobby/shop/UI_PurchasePart.h"

namespace vantrel {

class UI_PurchaseEngineOil final : public UI_PurchasePart {
public:
    static constexpr const char* PURCHASE_AUDIO_ID = "efx_ui_upgrade_01";

    UI_PurchaseEngineOil();
};

}  // namespace vantrel
