/*
 * Builds owned items from their IDs by looking up their catalogue positions, and reads and writes
 * their stored fields. Each item uses the same plain keys, such as "ID", so Read and Write run as
 * the per-element callbacks of OwnedList's load and save. Motorbikes are also fitted to the
 * catalogue, which fills their data pointers and corrects oil, tire and levels.
 */
#include "data/player/PurchaseItems.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {
namespace {

int Stored(std::string_view key) {
    return PlayerPrefsTool::GetInt(key, 0);
}

// For a part that lasts 5000, a mileage of 1250 gives 0.25 and 6000 is capped at 1. The early 0
// also avoids dividing 0 by 0.
float UseRatio(int mileage, const PerformanceData& part) {
    return mileage <= 0 ? 0 : std::min(1.f, static_cast<float>(mileage) / static_cast<float>(part.mileage));
}

// Needs a non-null `data`, from which the defaults and the step count come.
void FitToCatalogue(PurchaseMotorbike& motorbike) {
    const GameData& catalogue = GameData::instance();
    if (!catalogue.GetEngineOilData(motorbike.engineOilID)) motorbike.engineOilID = motorbike.data->defaultEngineOilID;
    if (!catalogue.GetTireData(motorbike.tireID)) motorbike.tireID = motorbike.data->defaultTireID;
    // Looked up only after the IDs are settled, so that each pointer matches its ID.
    motorbike.engineOilData = catalogue.GetEngineOilData(motorbike.engineOilID);
    motorbike.tireData = catalogue.GetTireData(motorbike.tireID);
    for (int* level : {&motorbike.upgradeSpeedLevel, &motorbike.upgradeTorqueLevel, &motorbike.upgradeCurveLevel,
                       &motorbike.upgradeBrakeLevel}) {
        *level = std::clamp(*level, 0, motorbike.data->upgradeSteps());
    }
}

// What an owned motorbike keeps besides its ID, in the order it is written.
constexpr std::array<std::pair<std::string_view, int PurchaseMotorbike::*>, 9> STORED_FIELDS{{
    {"mileage", &PurchaseMotorbike::mileage},
    {"engineOilID", &PurchaseMotorbike::engineOilID},
    {"mileageAfterEngineOilChange", &PurchaseMotorbike::mileageAfterEngineOilChange},
    {"tireID", &PurchaseMotorbike::tireID},
    {"mileageAfterTireChange", &PurchaseMotorbike::mileageAfterTireChange},
    {"upgradeSpeedLevel", &PurchaseMotorbike::upgradeSpeedLevel},
    {"upgradeTorqueLevel", &PurchaseMotorbike::upgradeTorqueLevel},
    {"upgradeCurveLevel", &PurchaseMotorbike::upgradeCurveLevel},
    {"upgradeBrakeLevel", &PurchaseMotorbike::upgradeBrakeLevel},
}};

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
    : PurchaseItem{ID, GameData::instance().GetMotorbikeDataIndex(ID)},
      data(GameData::instance().GetMotorbikeData(ID)),
      engineOilID(engineOilID),
      tireID(tireID) {
    // A motorbike that the catalogue lacks keeps the given IDs, and its oil and tire pointers stay
    // null.
    if (data) FitToCatalogue(*this);
}

PurchaseMotorbike PurchaseMotorbike::Read() {
    PurchaseMotorbike motorbike(Stored("ID"), -1, -1);
    for (const auto& [key, field] : STORED_FIELDS) motorbike.*field = Stored(key);
    // The loop has overwritten the IDs and levels that the constructor fitted, so the fitting must
    // run again. An unknown motorbike skips it and keeps its stored numbers, which Write then puts
    // back unchanged.
    if (motorbike.data) FitToCatalogue(motorbike);
    return motorbike;
}

void PurchaseMotorbike::Write() const {
    PurchaseItem::Write();
    for (const auto& [key, field] : STORED_FIELDS) PlayerPrefsTool::SetInt(key, this->*field);
}

// Dereferences `engineOilData`, so it is only for a motorbike whose oil was found in the
// catalogue. The same holds for the tire below.
float PurchaseMotorbike::useEngineOilRatio() const {
    return UseRatio(mileageAfterEngineOilChange, *engineOilData);
}

float PurchaseMotorbike::useTireRatio() const {
    return UseRatio(mileageAfterTireChange, *tireData);
}

}  // namespace vantrel
