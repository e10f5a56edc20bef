// The screen that replaces the selected motorbike's tires, for coins, oil or an advert.
#pragma once

#include "screens/lobby/shop/UI_PurchasePart.h"

namespace vantrel {

class UI_PurchaseTire final : public UI_PurchasePart {
public:
    static constexpr const char* PURCHASE_AUDIO_ID = "efx_ui_upgrade_02";

    UI_PurchaseTire();

private:
    void Refit(const PerformanceData& part) override;
};

}  // namespace vantrel
