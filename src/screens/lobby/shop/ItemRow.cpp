/*
 * Fills one row from an item's data by switching its parts on or off and setting their texts.
 * ShowForSale runs the whole sequence for a catalogue item, while ShowPrice handles a single
 * price. Rows come from different templates, so the parts registered as optional are checked for
 * null before use. Rows can be filled again, so the helpers set both the shown and the hidden
 * state instead of relying on what the row showed before.
 */
#include "screens/lobby/shop/ItemRow.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/SingleTool.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {
namespace {

/// An item that is not sold for this currency leaves the button blank and disabled.
void FillPriceButton(Button* button, GameObject* icon, Label* label, int amount) {
    const bool isSold = amount > 0;
    if (button) button->setIsEnabled(isSold);
    if (icon) icon->SetActive(isSold);
    // An amount of 0 clears the text, so that the row does not keep a number from an earlier item.
    if (label) label->setText(isSold ? Int32Tool::ToStringN0(amount) : "");
}

}  // namespace

void ItemRow::Describe(Fields& fields) {
    fields.Optional("select", select);
    fields.Optional("newBadge", newBadge);
    fields.Optional("hitBadge", hitBadge);
    fields.Optional("newHitBadge", newHitBadge);
    fields.Add("title", title);
    fields.Add("contents", contents);
    fields.Optional("level", level);
    fields.Optional("levelLabel", levelLabel);
    fields.Optional("imageButton", imageButton);
    fields.Add("image", image);
    fields.Optional("selectButton", selectButton);
    fields.Optional("advertiseButton", advertiseButton);
    fields.Optional("coinButton", coinButton);
    fields.Optional("coinIcon", coinIcon);
    fields.Optional("coin", coin);
    fields.Optional("oilButton", oilButton);
    fields.Optional("oilIcon", oilIcon);
    fields.Optional("oil", oil);
    fields.Optional("freeButton", freeButton);
    fields.Optional("purchaseProduct", purchaseProduct);
}

void ItemRow::SetShown(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void ItemRow::SetShown(const Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void ItemRow::ShowImage(const std::string& spriteName, float height) {
    // The picture needs no null check, because Describe registers it with Add and not with
    // Optional. The native size is set before the height is fitted, so the fit starts from this
    // sprite's proportions and not the previous one's.
    image->setSpriteName(spriteName);
    image->SetNativeSize();
    image->FitHeight(height);
}

void ItemRow::ShowForSale(const GameObjectData& item, bool isOwned) {
    ShowBadges(item);
    ShowLevel(item.level);
    ShowImage(item.preshotSpriteName, UI_Shop::IMAGE_HEIGHT);
    ShowPurchaseState(item, isOwned);
}

void ItemRow::ShowPrice(const Price& price) {
    SetShown(coinButton, !price.isOil());
    SetShown(oilButton, price.isOil());
    // This sets the text and leaves the button's enabled state and the icon alone, unlike
    // FillPriceButton.
    if (Label* amount = price.isOil() ? oil : coin) amount->setText(Int32Tool::ToStringN0(price.amount));
}

void ItemRow::ShowBadges(const GameObjectData& item) {
    // The three conditions exclude one another, so at most one badge shows. An item that is both
    // new and a hit gets the combined badge in place of the two single ones.
    SetShown(newHitBadge, item.newProduct && item.hitProduct);
    SetShown(newBadge, item.newProduct && !item.hitProduct);
    SetShown(hitBadge, !item.newProduct && item.hitProduct);
}

void ItemRow::ShowLevel(int itemLevel) {
    SetShown(level, itemLevel > 0);
    // The comparison is strict, so an item of the player's own level is open: at level 5, an item
    // of level 5 has no lock and one of level 6 has.
    SetShown(lockMark(), GameData::instance().level.value() < itemLevel);
    if (levelLabel) levelLabel->setText("LV " + std::to_string(itemLevel));
}

void ItemRow::ShowPurchaseState(const GameObjectData& item, bool isOwned) {
    // Owned wins over free: an owned free item shows the owned mark and no button. An item at 500
    // coins and 0 oil shows both price buttons, with the oil one blank and disabled.
    const bool isPriced = !isOwned && !item.free;
    SetShown(purchaseProduct, isOwned);
    SetShown(freeButton, !isOwned && item.free);
    SetShown(coinButton, isPriced);
    SetShown(oilButton, isPriced);
    if (!isPriced) return;
    FillPriceButton(coinButton, coinIcon, coin, item.coin);
    FillPriceButton(oilButton, oilIcon, oil, item.oil);
}

}  // namespace vantrel
