/*
 * Lists the helmet packs and sends a press down one of two paths, chosen by the pack's `advertise`
 * flag. One path plays an advert, and the other checks the oil balance, asks and pays. Both end in
 * Grant inside a save transaction, so the helmets are added in a single place.
 */
#include "screens/lobby/shop/UI_PurchaseHelmet.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {

void UI_PurchaseHelmet::Started() {
    _advertise = &GameData::instance().helmetAdvertise;
    UI_AdvertisePurchase::Started();
    FillList(GameData::instance().playHelmetDatas.size());
}

void UI_PurchaseHelmet::OnSetItem(UI_Shop_UILinker& row) {
    const PlayHelmetData& pack = GameData::instance().playHelmetDatas[row.itemIndex];
    // The pointer goes into the playHelmetDatas element itself, so that list must not be resized
    // while the rows or a pending question refer to it.
    row.data = &pack;
    row.title->setText(AmountText("{0} Helmet", pack.takeHelmet));
    row.contents->setText(row.title->text());
    row.ShowImageOfWidth(pack.preshotSpriteName, pack.preshotSpriteSize);
    // The flag wins over a price, here and in OnItemClick: a flagged pack with an oil price is
    // still offered for an advert. The two tests must agree, or the row would show one way to pay
    // and use another.
    if (pack.advertise) {
        OfferForAdvertise(row);
    } else {
        row.OfferFor(Price::InOil(pack.oil));
    }
}

void UI_PurchaseHelmet::OnItemClick(const UI_Shop_UILinker& row) {
    const PlayHelmetData& pack = row.record<const PlayHelmetData>();
    if (pack.advertise) {
        // Logged before the limiter is asked, so a press that ShowAdvertise turns down counts too.
        Checkout::LogRetention("ad_touch_helmet");
        ShowAdvertise(UI_Advertise::Type::AdNetworkC, "", false, [this, &pack] {
            Checkout::LogRetention("get_helmet_ad_4");
            Grant(pack);
        });
    } else if (Checkout::CheckFunds(Price::InOil(pack.oil))) {
        Confirm(Checkout::BUY_QUESTION, [this, &pack] { Checkout::SaveTogether([&] { Buy(pack); }); });
    }
}

void UI_PurchaseHelmet::Buy(const PlayHelmetData& pack) {
    Checkout::LogRetention("use_oil_charge_helmet");
    Checkout::LogRetention("get_helmet_" + std::to_string(pack.takeHelmet));
    Checkout::Pay(Price::InOil(pack.oil));
    Grant(pack);
}

void UI_PurchaseHelmet::Grant(const PlayHelmetData& pack) {
    GameData::instance().helmet.Add(pack.takeHelmet);
    Close();
    UI_ProductPopup::Show(pack.preshotSpriteName, pack.takeHelmet);
}

}  // namespace vantrel
