/*
 * Writes an owned motorbike's texts, image, class and four ratings into a card. The ratings come
 * from MotorbikeRating, and the caller picks which text stands beside the bars.
 */
#include "screens/lobby/garage/MotorbikeCard.h"

#include "data/GameEnvironment.h"
#include "data/catalogue/MotorbikeData.h"
#include "data/player/PurchaseItems.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "screens/lobby/MotorbikeRating.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"

namespace vantrel::MotorbikeCard {

void Fill(UI_Shop_MotorbikeUILinker& card, const PurchaseMotorbike& motorbike, float imageHeight, Values values) {
    const MotorbikeData& data = *motorbike.data;
    card.title->setText(data.fullName());
    card.contents->setText(MotorbikeRating::PartsText(data));
    card.ShowImage(data.preshotSpriteName, imageHeight);
    card.ShowClass(data.class_);

    // The choice in values affects just the text: the bars are drawn the same way for Totals and
    // WithItemShares.
    const auto show = [values](const MotorbikeRating& rating, Slider& item, Slider& upgrade, Slider& base,
                               Label& value) {
        rating.ShowBars(item, upgrade, base);
        value.setText(values == Values::Totals ? rating.totalText() : rating.itemText());
    };
    // The names bind by position, so they must follow the order in which Of returns the ratings; a
    // swapped pair would still compile and show under the wrong heading.
    const auto [speed, torque, curve, brake] = MotorbikeRating::Of(motorbike);
    show(speed, *card.speedItem, *card.speedUpgrade, *card.speed, *card.speedValue);
    show(torque, *card.torqueItem, *card.torqueUpgrade, *card.torque, *card.torqueValue);
    show(curve, *card.curveItem, *card.curveUpgrade, *card.curve, *card.curveValue);
    show(brake, *card.brakeItem, *card.brakeUpgrade, *card.brake, *card.brakeValue);
    card.speedUnit->setText(GameEnvironment::localizeSpeedUnit());
}

}  // namespace vantrel::MotorbikeCard
