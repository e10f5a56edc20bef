/*
 * Opens the card for a motorbike that the caller hands in, and fills it when the screen starts.
 * Show stores the motorbike after UI::Show has returned, so Started, which reads it with value(),
 * must run later than that.
 */
#include "screens/lobby/garage/UI_MotorbikeStatus.h"

#include "engine/assets/Fields.h"
#include "screens/lobby/garage/MotorbikeCard.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"

namespace vantrel {

UI_MotorbikeStatus* UI_MotorbikeStatus::Show(const PurchaseMotorbike& purchaseMotorbike) {
    UI_MotorbikeStatus* card = UI::Show<UI_MotorbikeStatus>();
    card->_purchaseMotorbike = purchaseMotorbike;
    return card;
}

void UI_MotorbikeStatus::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("uiLinker", uiLinker);
}

void UI_MotorbikeStatus::Started() {
    MotorbikeCard::Fill(*uiLinker, _purchaseMotorbike.value(), IMAGE_HEIGHT, MotorbikeCard::Values::WithItemShares);
}

}  // namespace vantrel
