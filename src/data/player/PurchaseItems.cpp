#include "data/player/PurchaseItems.h"

#include <algorithm>

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {
namespace {

int Stored(std::string_view key) {
    return PlayerPrefsTool::GetInt(key, 0);
}

float UseRatio(int mileage, const PerformanceData& part) {
    return mileage <= 0 ? 0 : std::min(1.f, static_cast<float>(mileage) / static_cast<float>(part.mileage));
}

void FitToCatalogue(PurchaseMotorbike& motorbike) {
    const GameData& catalogue = GameData::instance();
    if (!catalogue.GetEngineOilData(motorbike.engineOilID)) motorbike.engineOilID = motorbike.data->defaultEngineOilID;
    if (!catalogue.GetTireData(motorbike.tireID)) motorbike.tireID = motorbike.data->defaultTireID;
    motorbike.engineOilData = catalogue.GetEngineOilData(motorbike.engineOilID);
    motorbike.tireData = catalogue.GetTireData(motorbike.tireID);
    for (int* level : {&motorbike.upgradeSpeedLevel, &motorbike.upgradeTorqueLevel, &motorbike.upgradeCurveLevel,
                       &motorbike.upgradeBrakeLevel}) {
        *level = std::clamp(*level, 0, motorbike.data->upgradeSteps());
    }
}

}  // namespace

void PurchaseItem::Write() const {
    PlayerPrefsTool::SetInt("ID", ID);
}

PurchaseRider::PurchaseRider(int ID) : PurchaseItem{ID, GameData::instance().GetRiderDataIndex(ID)} {}

PurchaseRider PurchaseRider::Read() {
    return PurchaseRider(Stored("ID"));
}

PurchaseSuit::PurchaseSuit(int ID) : PurchaseItem{ID, GameData::instance().GetSuitDataIndex(ID)} {}

PurchaseSuit PurchaseSuit::Read() {
    return PurchaseSuit(Stored("ID"));
}

PurchaseHelmet::PurchaseHelmet(int ID) : PurchaseItem{ID, GameData::instance().GetHelmetDataIndex(ID)} {}

PurchaseHelmet PurchaseHelmet::Read() {
    return PurchaseHelmet(Stored("ID"));
}

PurchaseMotorbike::PurchaseMotorbike(int ID, int engineOilID, int tireID)
    : PurchaseMotorbike(ID, 0, engineOilID, 0, tireID, 0, 0, 0, 0, 0) {}

PurchaseMotorbike::PurchaseMotorbike(int ID, int mileage, int engineOilID, int mileageAfterEngineOilChange, int tireID,
                                     int mileageAfterTireChange, int upgradeSpeedLevel, int upgradeTorqueLevel,
                                     int upgradeCurveLevel, int upgradeBrakeLevel)
    : PurchaseItem{ID, GameData::instance().GetMotorbikeDataIndex(ID)},
      data(GameData::instance().GetMotorbikeData(ID)),
      mileage(mileage),
      engineOilID(engineOilID),
      mileageAfterEngineOilChange(mileageAfterEngineOilChange),
      tireID(tireID),
      mileageAfterTireChange(mileageAfterTireChange),
      upgradeSpeedLevel(upgradeSpeedLevel),
      upgradeTorqueLevel(upgradeTorqueLevel),
      upgradeCurveLevel(upgradeCurveLevel),
      upgradeBrakeLevel(upgradeBrakeLevel) {
    if (data) FitToCatalogue(*this);
}

PurchaseMotorbike PurchaseMotorbike::Read() {
    return {Stored("ID"),
            Stored("mileage"),
            Stored("engineOilID"),
            Stored("mileageAfterEngineOilChange"),
            Stored("tireID"),
            Stored("mileageAfterTireChange"),
            Stored("upgradeSpeedLevel"),
            Stored("upgradeTorqueLevel"),
            Stored("upgradeCurveLevel"),
            Stored("upgradeBrakeLevel")};
}

void PurchaseMotorbike::Write() const {
    PurchaseItem::Write();
    PlayerPrefsTool::SetInt("mileage", mileage);
    PlayerPrefsTool::SetInt("engineOilID", engineOilID);
    PlayerPrefsTool::SetInt("mileageAfterEngineOilChange", mileageAfterEngineOilChange);
    PlayerPrefsTool::SetInt("tireID", tireID);
    PlayerPrefsTool::SetInt("mileageAfterTireChange", mileageAfterTireChange);
    PlayerPrefsTool::SetInt("upgradeSpeedLevel", upgradeSpeedLevel);
    PlayerPrefsTool::SetInt("upgradeTorqueLevel", upgradeTorqueLevel);
    PlayerPrefsTool::SetInt("upgradeCurveLevel", upgradeCurveLevel);
    PlayerPrefsTool::SetInt("upgradeBrakeLevel", upgradeBrakeLevel);
}

float PurchaseMotorbike::useEngineOilRatio() const {
    return UseRatio(mileageAfterEngineOilChange, *engineOilData);
}

float PurchaseMotorbike::useTireRatio() const {
    return UseRatio(mileageAfterTireChange, *tireData);
}

}  // namespace vantrel
