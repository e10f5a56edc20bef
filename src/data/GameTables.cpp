/*
 * Registers the design tables with Fields under text names, ranks motorbike classes, and answers
 * lookups that need nothing but table contents. The class functions share one rule: an index in
 * CLASSES is the rank. The other lookups read loaded records, and two of them depend on conditions
 * that TableCheck::Errors tests: a torque range whose min is below its max, and at least one
 * position record.
 */
#include "data/GameTables.h"

#include <algorithm>

namespace vantrel {
namespace {

// Runs from lowest to highest. Moving an entry changes the ranks, and CLASS_COUNT in
// TableCheck.cpp has to match the length.
constexpr std::array<std::string_view, 5> CLASSES = {"C", "B", "A", "S", "SS"};

}  // namespace

void GameTables::Describe(Fields& fields) {
    fields.Add("motorbikeDatas", motorbikeDatas);
    fields.Add("motorbikeUpgradeSetupDatas", motorbikeUpgradeSetupDatas);
    fields.Add("engineOilDatas", engineOilDatas);
    fields.Add("tireDatas", tireDatas);
    fields.Add("riderDatas", riderDatas);
    fields.Add("suitDatas", suitDatas);
    fields.Add("helmetDatas", helmetDatas);
    fields.Add("DEFAULT_MOTORBIKE_ID", DEFAULT_MOTORBIKE_ID);
    fields.Add("DEFAULT_ENGINE_OIL_ID", DEFAULT_ENGINE_OIL_ID);
    fields.Add("DEFAULT_TIRE_ID", DEFAULT_TIRE_ID);
    fields.Add("DEFAULT_RIDER_ID", DEFAULT_RIDER_ID);
    fields.Add("DEFAULT_SUIT_ID", DEFAULT_SUIT_ID);
    fields.Add("DEFAULT_HELMET_ID", DEFAULT_HELMET_ID);
    fields.Add("baseSpeedPointDiv", baseSpeedPointDiv);
    fields.Add("baseTorquePointDiv", baseTorquePointDiv);
    fields.Add("baseCurvePointDiv", baseCurvePointDiv);
    fields.Add("baseBrakePointDiv", baseBrakePointDiv);
    fields.Add("campaignGroupDatas", campaignGroupDatas);
    fields.Add("campaignETCRewardData", campaignETCRewardData);
    fields.Add("practiceDatas", practiceDatas);
    fields.Add("practiceRewardData", practiceRewardData);
    fields.Add("worldRecordDatas", worldRecordDatas);
    fields.Add("worldRecordRewardDatas", worldRecordRewardDatas);
    fields.Add("gameSpeedData", gameSpeedData);
    fields.Add("mapAIBalanceDatas", mapAIBalanceDatas);
    fields.Add("mapAIPositionBalanceDatas", mapAIPositionBalanceDatas);
    fields.Add("levelExperienceDatas", levelExperienceDatas);
    fields.Add("eventDatas", eventDatas);
    fields.Add("coinDatas", coinDatas);
    fields.Add("oilDatas", oilDatas);
    fields.Add("playHelmetDatas", playHelmetDatas);
    fields.Add("upgradePieceDatas", upgradePieceDatas);
    fields.Add("iOS_upgradePieceDatas", iOS_upgradePieceDatas);
}

int GameTables::ClassToInt(std::string_view class_) {
    const auto* found = std::ranges::find(CLASSES, class_);
    return found == CLASSES.end() ? 0 : static_cast<int>(found - CLASSES.begin());
}

std::string GameTables::IntToClass(int n) {
    // A rank outside 0 to 4 falls back to "C" instead of indexing past the array, so both -1 and 5
    // give "C".
    return std::string(n >= 0 && n < static_cast<int>(CLASSES.size()) ? CLASSES[n] : CLASSES.front());
}

int GameTables::ClassCompareTo(std::string_view class1, std::string_view class2) {
    // "SS" against "B" is 4 - 1 = 3, clamped to 1. Unknown text ranks as 0, so it compares equal
    // to "C".
    return std::clamp(ClassToInt(class1) - ClassToInt(class2), -1, 1);
}

float GameTables::GetTimeScale(float torque) const {
    const floatMinMax& range = gameSpeedData.torqueRange;
    // Falls linearly from maxTimeScale at range.min to 1 at range.max. With a range of 10 to 20
    // and a maxTimeScale of 1.5, torque 15 gives 1 + 5 * 0.5 / 10 = 1.25; torque 30 gives 0.5,
    // which is raised to 1.
    return std::max(1.f, 1 + (range.max - torque) * (gameSpeedData.maxTimeScale - 1) / (range.max - range.min));
}

MapAIBalanceData* GameTables::GetMapAIBalanceData(std::string_view mapName) {
    const auto found = std::ranges::find(mapAIBalanceDatas, mapName, &MapAIBalanceData::mapName);
    return found == mapAIBalanceDatas.end() ? nullptr : &*found;
}

const MapAIPositionBalanceData& GameTables::GetMapAIPositionBalanceData(int position) const {
    // The table must hold a record, or the upper bound drops below 0. With 8 records, positions -2
    // and 11 take records 0 and 7.
    return mapAIPositionBalanceDatas[std::clamp(position, 0, static_cast<int>(mapAIPositionBalanceDatas.size()) - 1)];
}

}  // namespace vantrel
