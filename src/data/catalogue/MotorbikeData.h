#pragma once

#include <vector>

#include "data/catalogue/GameObjectData.h"

namespace vantrel {

/// One motorbike in one colour. The record is the only source of its performance: `GameData::CreateMotorbike` hands
/// the four base values to the copy that it makes.
struct MotorbikeData : GameObjectData {
    enum class MotorbikeType { None, Scooter, Touring, Adventure, Cruiser, SuperSport, Sport, DualSport };

    /// The price of one upgrade step.
    struct UpgradeRequired {
        int piece = 1;
        int coin = 1;

        void Describe(Fields& fields);
    };

    static constexpr int DEFAULT_UPGRADE_STEPS = 15;
    /// `curve` is divided by this wherever the player sees it.
    static constexpr float SHOW_CURVE_DIV = 10;

    MotorbikeType type = MotorbikeType::None;
    std::string engineType;
    int engineSize = 0;  ///< cm³
    int defaultEngineOilID = -1;
    std::vector<int> usableEngineOilIDs;
    std::string frontTireType;
    std::string rearTireType;
    int defaultTireID = -1;
    std::vector<int> usableTireIDs;

    float speed = 0;   ///< top speed, km/h
    float torque = 0;  ///< km/h gained in a second from a standstill
    float curve = 0;   ///< cornering resistance
    float brake = 0;   ///< km/h lost in a second

    // What each kind gains when it is fully upgraded.
    float upgradeSpeed = 0;
    float upgradeTorque = 0;
    float upgradeCurve = 0;
    float upgradeBrake = 0;
    std::vector<UpgradeRequired> upgradeRequireds = std::vector<UpgradeRequired>(DEFAULT_UPGRADE_STEPS);

    float baseSpeedPoint = 0;
    float baseTorquePoint = 0;
    float baseCurvePoint = 0;
    float baseBrakePoint = 0;

    void Describe(Fields& fields);

    int upgradeSteps() const { return static_cast<int>(upgradeRequireds.size()); }
    /// The share of the full gain `value` that so many steps give. With `limit` it stays within 0..value.
    float GetUpgradeValue(float value, float upgradeLevel, bool limit) const;
};

/// The span of performance that the motorbikes of a class cover, from the weakest to the best fully upgraded.
struct MotorbikeUpgradeSetupData {
    std::string class_;
    float beginSpeed = 0;
    float endSpeed = 0;
    float beginTorque = 0;
    float endTorque = 0;
    float beginCurve = 0;
    float endCurve = 0;
    float beginBrake = 0;
    float endBrake = 0;

    void Describe(Fields& fields);

    float diffSpeed() const { return endSpeed - beginSpeed; }
    float diffTorque() const { return endTorque - beginTorque; }
    float diffCurve() const { return endCurve - beginCurve; }
    float diffBrake() const { return endBrake - beginBrake; }
};

}  // namespace vantrel
