/*
 * Fills a shop row and switches it between two ways to pay: an advert or a price.
 * OfferForAdvertise stores a callback and OfferFor clears it; that callback alone decides whether
 * UpdateAdvertise does anything in each frame.
 */
#include "screens/lobby/shop/UI_Shop_UILinker.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ui/UITweenColor.h"

namespace vantrel {

void UI_Shop_UILinker::Describe(Fields& fields) {
    ItemRow::Describe(fields);
    fields.Optional("frameSprite", frameSprite);
    fields.Optional("specialBadge", specialBadge);
    fields.Optional("specialBadgeSprite", specialBadgeSprite);
    fields.Optional("specialBadgeTweenColor", specialBadgeTweenColor);
    fields.Optional("_lock", _lock);
    fields.Optional("advertise", advertise);
    fields.Optional("advertiseTime", advertiseTime);
    fields.Optional("cashButton", cashButton);
    fields.Optional("cashIcon", cashIcon);
    fields.Optional("cash", cash);
}

void UI_Shop_UILinker::ShowImageOfWidth(const std::string& spriteName, int width) {
    image->setSpriteName(spriteName);
    // The native size brings in the sprite's proportions, which FromWidth keeps when the width
    // changes: a 200 by 100 sprite shown at width 80 becomes 40 high.
    image->SetNativeSize();
    image->setAspect(Sprite::Aspect::FromWidth);
    image->setWidth(static_cast<float>(width));
}

void UI_Shop_UILinker::OfferForAdvertise(OnUpdateAdvertise onUpdate) {
    SetShown(advertiseButton, true);
    SetShown(coinButton, false);
    SetShown(oilButton, false);
    SetShown(cashButton, false);
    onUpdateAdvertise = std::move(onUpdate);
    // Runs at once, so that the button does not wait for the next frame to be filled in.
    UpdateAdvertise();
}

void UI_Shop_UILinker::OfferFor(const Price& price) {
    SetShown(advertiseButton, false);
    // Without this, EveryFrame would go on updating the hidden button.
    onUpdateAdvertise = nullptr;
    ShowPrice(price);
}

void UI_Shop_UILinker::UpdateAdvertise() {
    if (!onUpdateAdvertise) return;
    // Each answer is the next call's input, starting from ADVERTISE_UNKNOWN. A row with a callback
    // must have the button and both labels, since they are dereferenced here.
    advertiseStatus = onUpdateAdvertise(advertiseStatus, *advertiseButton, *advertise, *advertiseTime);
}

void UI_Shop_UILinker::EveryFrame() {
    // A row that has the badge needs its sprite and its tween as well, since only the badge is
    // tested.
    if (specialBadge && specialBadge->activeSelf()) specialBadgeSprite->setColor(specialBadgeTweenColor->now);
    UpdateAdvertise();
}

}  // namespace vantrel
