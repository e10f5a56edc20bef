/*
 * Adds no flow of its own: it hands UI_PurchasePart a set of pointers to members through which the
 * shared code reaches the engine oil's data. They must all concern the same kind of part, or a
 * purchase would update one part and check another.
 */
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"

#include "data/GameData.h"

namespace vantrel {

// With `isSoldForCoins` false, PriceOf ignores a coin price: a part at 500 coins and 20 oil costs
// 20 oil. Designated initialisers must keep the order in which the fields are declared.
UI_PurchaseEngineOil::UI_PurchaseEngineOil()
    : UI_PurchasePart({
          .limiter = &GameData::engineOilAdvertise,
          .usableIDs = &MotorbikeData::usableEngineOilIDs,
          .find = &GameData::GetEngineOilData,
          .findSubIndex = &GameData::GetEngineOilSubDataIndex,
          .fittedID = &PurchaseMotorbike::engineOilID,
          .fittedData = &PurchaseMotorbike::engineOilData,
          .mileageAfterChange = &PurchaseMotorbike::mileageAfterEngineOilChange,
          .conditionRatio = &PurchaseMotorbike::engineOilConditionRatio,
          .comparedEffect = &PerformanceData::speed,
          .isSoldForCoins = false,
          .advertTouchEvent = "ad_touch_engineoil",
          .advertRewardEvent = "get_ad_engineoil",
          .oilPaymentEvent = "use_oil_buy_engineoil",
          .rewardEvent = "Engine oil first repair",
          .audioID = PURCHASE_AUDIO_ID,
      }) {}

}  // namespace vantrel
