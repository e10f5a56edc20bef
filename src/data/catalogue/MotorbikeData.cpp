/*
 * Passes the motorbike and upgrade setup fields to Fields, and works out how much of a total
 * upgrade a given level has earned. MotorbikeData::Describe adds its own fields after those of
 * GameObjectData.
 */
#include "data/catalogue/MotorbikeData.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void MotorbikeData::UpgradeRequired::Describe(Fields& fields) {
    fields.Add("piece", piece);
    fields.Add("coin", coin);
}

void MotorbikeData::Describe(Fields& fields) {
    GameObjectData::Describe(fields);
    fields.Add("type", type);
    fields.Add("engineType", engineType);
    fields.Add("engineSize", engineSize);
    fields.Add("defaultEngineOilID", defaultEngineOilID);
    fields.Add("usableEngineOilIDs", usableEngineOilIDs);
    fields.Add("frontTireType", frontTireType);
    fields.Add("rearTireType", rearTireType);
    fields.Add("defaultTireID", defaultTireID);
    fields.Add("usableTireIDs", usableTireIDs);
    fields.Add("speed", speed);
    fields.Add("torque", torque);
    fields.Add("curve", curve);
    fields.Add("brake", brake);
    fields.Add("upgradeSpeed", upgradeSpeed);
    fields.Add("upgradeTorque", upgradeTorque);
    fields.Add("upgradeCurve", upgradeCurve);
    fields.Add("upgradeBrake", upgradeBrake);
    fields.Add("upgradeRequireds", upgradeRequireds);
    fields.Add("baseSpeedPoint", baseSpeedPoint);
    fields.Add("baseTorquePoint", baseTorquePoint);
    fields.Add("baseCurvePoint", baseCurvePoint);
    fields.Add("baseBrakePoint", baseBrakePoint);
}

// Spreads value evenly over the upgrade steps. With value 12 and 4 steps, level 3 gives 12 / 4 * 3
// = 9, and a fractional level 2.5 gives 7.5. With limit set, level 6 stops at 12; without it the
// line continues to 18, and negative levels give negative results.
float MotorbikeData::GetUpgradeValue(float value, float upgradeLevel, bool limit) const {
    // Must be above 0 when limit is off, since the division is then always reached; TableCheck
    // tests this for each motorbike.
    const auto steps = static_cast<float>(upgradeSteps());
    if (limit && upgradeLevel <= 0) return 0;
    // Returning value itself gives the exact total at the top level, with no rounding from the
    // division.
    if (limit && upgradeLevel >= steps) return value;
    return value / steps * upgradeLevel;
}

void MotorbikeUpgradeSetupData::Describe(Fields& fields) {
    fields.Add("class_", class_);
    fields.Add("beginSpeed", beginSpeed);
    fields.Add("endSpeed", endSpeed);
    fields.Add("beginTorque", beginTorque);
    fields.Add("endTorque", endTorque);
    fields.Add("beginCurve", beginCurve);
    fields.Add("endCurve", endCurve);
    fields.Add("beginBrake", beginBrake);
    fields.Add("endBrake", endBrake);
}

}  // namespace vantrel
