// The screen that offers boxes of upgrade pieces, for coins, oil or an advert. A box is paid for here, and the slot
// machine that it opens draws and saves its pieces.
#pragma once

#include "screens/lobby/shop/UI_AdvertisePurchase.h"

namespace vantrel {

struct UpgradePieceData;

class UI_PurchaseUpgradePiece final : public UI_AdvertisePurchase {
public:
    /// Without `buyPopup` the first tap buys, with no question.
    static UI_PurchaseUpgradePiece* Show(bool buyPopup);

private:
    void Started() override;
    void OnSetItem(UI_Shop_UILinker& row) override;
    void OnItemClick(const UI_Shop_UILinker& row) override;

    void Buy(const UpgradePieceData& box);
    void OpenMachine(const UpgradePieceData& box);

    bool _buyPopup = true;
};

}  // namespace vantrel
