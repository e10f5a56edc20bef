#pragma once

#include "data/catalogue/MotorbikeData.h"

namespace vantrel {

/// An owned item. In `GameData`'s lists `dataIndex` always lies within the catalogue.
struct PurchaseItem {
    int ID = -1;
    int dataIndex = -1;  ///< its position in the catalogue; -1 when it is not there

    void Write() const;
};

struct PurchaseRider : PurchaseItem {
    explicit PurchaseRider(int ID);
    static PurchaseRider Read();
};

struct PurchaseSuit : PurchaseItem {
    explicit PurchaseSuit(int ID);
    static PurchaseSuit Read();
};

struct PurchaseHelmet : PurchaseItem {
    explicit PurchaseHelmet(int ID);
    static PurchaseHelmet Read();
};

/// An owned motorbike with its wear and its upgrades. An oil or a tire that the catalogue lacks is replaced by the
/// motorbike's default one, and the levels are kept within its steps.
struct PurchaseMotorbike : PurchaseItem {
    PurchaseMotorbike(int ID, int engineOilID, int tireID);
    static PurchaseMotorbike Read();
    void Write() const;

    const MotorbikeData* data = nullptr;
    int mileage = 0;  ///< metres
    int engineOilID = -1;
    const PerformanceData* engineOilData = nullptr;
    int mileageAfterEngineOilChange = 0;  ///< metres
    int tireID = -1;
    const PerformanceData* tireData = nullptr;
    int mileageAfterTireChange = 0;  ///< metres
    int upgradeSpeedLevel = 0;
    int upgradeTorqueLevel = 0;
    int upgradeCurveLevel = 0;
    int upgradeBrakeLevel = 0;

    /// 0 when new, 1 when worn out.
    float useEngineOilRatio() const;
    float useTireRatio() const;
    float engineOilConditionRatio() const { return 1 - useEngineOilRatio(); }
    float tireConditionRatio() const { return 1 - useTireRatio(); }
};

}  // namespace vantrel
