// The one body of the engine-oil and the tire screen. It lists the parts that the selected motorbike can use, and
// replaces the fitted one with a fresh one, for coins, oil or an advert.
#pragma once

#include <vector>

#include "screens/lobby/shop/UI_AdvertisePurchase.h"

namespace vantrel {

class GameData;
class GameTables;
struct MotorbikeData;
struct PerformanceData;
struct Price;
struct PurchaseMotorbike;

class UI_PurchasePart : public UI_AdvertisePurchase {
public:
    /// A line for each effect that the part has, and one for the distance that it lasts.
    static std::string EffectsText(const PerformanceData& part);

protected:
    /// All that sets one kind of part apart from the other.
    struct Kind {
        TimeItemData GameData::*limiter;
        std::vector<int> MotorbikeData::*usableIDs;
        const PerformanceData* (GameTables::*find)(int ID) const;
        int (*findSubIndex)(const MotorbikeData& motorbike, int ID);

        int PurchaseMotorbike::*fittedID;
        const PerformanceData* PurchaseMotorbike::*fittedData;
        int PurchaseMotorbike::*mileageAfterChange;
        float (PurchaseMotorbike::*conditionRatio)() const;
        /// Tells whether a part for an advert is better than the fitted one.
        float PerformanceData::*comparedEffect;

        bool isSoldForCoins;
        const char* advertTouchEvent;
        const char* advertRewardEvent;
        const char* coinPaymentEvent = nullptr;
        const char* oilPaymentEvent = nullptr;
        const char* rewardEvent;
        const char* audioID;
    };

    explicit UI_PurchasePart(const Kind& kind) : _kind(kind) {}

    /// Makes the new part show on the lobby's motorbike.
    virtual void Refit(const PerformanceData& /*part*/) {}

private:
    void Started() override;
    void OnSetItem(UI_Shop_UILinker& row) override;
    void OnItemClick(const UI_Shop_UILinker& row) override;

    bool HasPrice(const PerformanceData& part) const;
    Price PriceOf(const PerformanceData& part) const;
    void OfferAdvertise(const PerformanceData& part);
    void WatchAdvertise(const PerformanceData& part);
    void Buy(const PerformanceData& part);
    void Replace(const PerformanceData& part);

    Kind _kind;
};

}  // namespace vantrel
