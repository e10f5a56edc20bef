/*
 * Sets the shared part screen to work on tires by handing it one table of member pointers, event
 * names and a sound, and puts a replaced tire on the lobby's motorbike.
 */
#include "screens/lobby/shop/UI_PurchaseTire.h"

#include "data/GameData.h"

namespace vantrel {

// The oil payment event is left out here, so it keeps the null default from Kind.
UI_PurchaseTire::UI_PurchaseTire()
    : UI_PurchasePart({
          .limiter = &GameData::tireAdvertise,
          .usableIDs = &MotorbikeData::usableTireIDs,
          .find = &GameData::GetTireData,
          .findSubIndex = &GameData::GetTireSubDataIndex,
          .fittedID = &PurchaseMotorbike::tireID,
          .fittedData = &PurchaseMotorbike::tireData,
          .mileageAfterChange = &PurchaseMotorbike::mileageAfterTireChange,
          .conditionRatio = &PurchaseMotorbike::tireConditionRatio,
          .comparedEffect = &PerformanceData::curve,
          .isSoldForCoins = true,
          .advertTouchEvent = "ad_touch_tire",
          .advertRewardEvent = "get_ad_tire",
          .coinPaymentEvent = "use_coin_buy_tire",
          .rewardEvent = "Tire first repair",
          .audioID = PURCHASE_AUDIO_ID,
      }) {}

void UI_PurchaseTire::Refit(const PerformanceData& part) {
    // The model goes on the player's selected motorbike, loaded from the new part's own template.
    GameData::SetTireToMotorbike(GameData::instance().selectMotorbike(), part.LoadTemplate());
}

}  // namespace vantrel
