// The screen that gives packs of oil for an advert.
#pragma once

#include "screens/lobby/shop/UI_AdvertisePurchase.h"

namespace vantrel {

struct OilData;

class UI_PurchaseOil final : public UI_AdvertisePurchase {
private:
    void Started() override;
    void OnSetItem(UI_Shop_UILinker& row) override;
    void OnItemClick(const UI_Shop_UILinker& row) override;

    void Grant(OilData& pack);

    std::vector<OilData*> _packs;
};

}  // namespace vantrel
