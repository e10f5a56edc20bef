// The screen that offers packs of play helmets, for oil or for an advert.
#pragma once

#include "screens/lobby/shop/UI_AdvertisePurchase.h"

namespace vantrel {

struct PlayHelmetData;

class UI_PurchaseHelmet final : public UI_AdvertisePurchase {
private:
    void Started() override;
    void OnSetItem(UI_Shop_UILinker& row) override;
    void OnItemClick(const UI_Shop_UILinker& row) override;

    void Buy(const PlayHelmetData& pack);
    void Grant(const PlayHelmetData& pack);
};

}  // namespace vantrel
