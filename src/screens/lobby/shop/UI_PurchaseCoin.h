// The screen that sells packs of coins for oil.
#pragma once

#include "screens/lobby/shop/UI_AdvertisePurchase.h"

namespace vantrel {

struct CoinData;

class UI_PurchaseCoin final : public UI_AdvertisePurchase {
private:
    void Started() override;
    void OnSetItem(UI_Shop_UILinker& row) override;
    void OnItemClick(const UI_Shop_UILinker& row) override;

    void Buy(const CoinData& pack);
};

}  // namespace vantrel
