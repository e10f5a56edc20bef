/*
 * Lists the boxes of upgrade pieces and turns a tap into either an advert or a payment. Both ways
 * end in OpenMachine, which draws the number of pieces, hands it to the slot machine and closes
 * this screen. The rows hold pointers into GameData's table of boxes, and the click handler reads
 * the tapped box back from there.
 */
#include "screens/lobby/shop/UI_PurchaseUpgradePiece.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/stringTool.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"
#include "screens/lobby/shop/UI_UpgradePieceGameMachine.h"

namespace vantrel {
namespace {

Price PriceOf(const UpgradePieceData& box) {
    return Price::CoinOrElseOil(box.coin, box.oil);
}

// A box of 3 to 3 reads "3 Piece", and one of 2 to 5 reads "2~5 Piece" before translation.
std::string RangeText(const intMinMax& pieces) {
    const char* key = pieces.min == pieces.max ? "{0} Piece" : "{0}~{1} Piece";
    return stringTool::Format(Localization::Get(key), {std::to_string(pieces.min), std::to_string(pieces.max)});
}

}  // namespace

UI_PurchaseUpgradePiece* UI_PurchaseUpgradePiece::Show(bool buyPopup) {
    UI_PurchaseUpgradePiece* screen = UI::Show<UI_PurchaseUpgradePiece>();
    // Set once the screen exists, so until then the member's default of true holds.
    screen->_buyPopup = buyPopup;
    return screen;
}

void UI_PurchaseUpgradePiece::Started() {
    // Set before the base class starts, so that its Started can already find the limiter.
    _advertise = &GameData::instance().oil_UpgradePieceAdvertise;
    UI_AdvertisePurchase::Started();
    FillList(GameData::instance().upgradePieceDatas.size());
}

void UI_PurchaseUpgradePiece::OnSetItem(UI_Shop_UILinker& row) {
    const UpgradePieceData& box = GameData::instance().upgradePieceDatas[row.itemIndex];
    row.data = &box;
    row.title->setText(Localization::Get(box.name));
    row.contents->setText(RangeText(box.upgradePiece));
    row.image->setSpriteName(box.preshotSpriteName);
    row.image->setColor(box.preshotSpriteColor);
    if (box.advertise) {
        OfferForAdvertise(row);
    } else {
        row.OfferFor(PriceOf(box));
    }
}

void UI_PurchaseUpgradePiece::OnItemClick(const UI_Shop_UILinker& row) {
    const UpgradePieceData& box = row.record<const UpgradePieceData>();
    if (box.advertise) {
        Checkout::LogRetention("ad_touch_silverbox");
        // The box is captured by reference, which holds because it lies in GameData's table and
        // not in the row.
        return ShowAdvertise(UI_Advertise::Type::AdNetworkB, "rewardedgatcha", false, [this, &box] {
            Checkout::LogRetention("get_piece_ad_silverbox");
            OpenMachine(box);
        });
    }
    // The only check of funds: Buy pays without asking again.
    if (!Checkout::CheckFunds(PriceOf(box))) return;
    if (_buyPopup) {
        Confirm(Checkout::BUY_QUESTION, [this, &box] { Buy(box); });
    } else {
        Buy(box);
    }
}

void UI_PurchaseUpgradePiece::Buy(const UpgradePieceData& box) {
    const Price price = PriceOf(box);
    if (price.isOil()) Checkout::LogRetention("use_oil_buy_premiumbox");
    Checkout::Pay(price);
    Checkout::LogRetention("get_piece_premiumbox");
    OpenMachine(box);
    // The screen is already closed here, so this line touches GameData alone.
    GameData::instance().SetRewardEvent("Upgrade piece first purchase");
}

void UI_PurchaseUpgradePiece::OpenMachine(const UpgradePieceData& box) {
    UI_UpgradePieceGameMachine::Show(box.upgradePiece.random());
    Close();
}

}  // namespace vantrel
