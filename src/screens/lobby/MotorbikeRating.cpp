/*
 * Splits each rating into base, upgrade and item shares, which the bars and texts then add up in
 * their own ways. Of fills the four ratings from the catalogue, the upgrade levels and the fitted
 * oil and tires. The values stay in the catalogue's units apart from the curve's divisor; miles
 * appear only when a text is made.
 */
#include "screens/lobby/MotorbikeRating.h"

#include <fmt/format.h>

#include "data/GameEnvironment.h"
#include "data/GameSetting.h"
#include "data/catalogue/MotorbikeData.h"
#include "data/player/PurchaseItems.h"
#include "engine/widgets/Slider.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

// The motorbike's data, engineOilData and tireData must be set, as they are dereferenced
// unchecked.
std::array<MotorbikeRating, MotorbikeRating::KIND_COUNT> MotorbikeRating::Of(const PurchaseMotorbike& motorbike) {
    const MotorbikeData& data = *motorbike.data;
    // The divisor scales every share but not the maximum, which must therefore already be in the
    // divided scale.
    const auto rate = [&](float base, float fullUpgrade, int level, float PerformanceData::*effect, float maximum,
                          float divisor = 1) {
        // Worn items add less: effects of 4 and 2 at conditions of 0.5 and 1 give 2 + 2 = 4.
        const float item = motorbike.engineOilConditionRatio() * (motorbike.engineOilData->*effect) +
                           motorbike.tireConditionRatio() * (motorbike.tireData->*effect);
        return MotorbikeRating{
            .base = base / divisor,
            .upgrade = data.GetUpgradeValue(fullUpgrade / divisor, static_cast<float>(level), true),
            .nextUpgrade = data.GetUpgradeValue(fullUpgrade / divisor, static_cast<float>(level + 1), true),
            .item = item / divisor,
            .maximum = maximum,
            .level = level,
        };
    };
    // The order must match Kind, by which the array is indexed.
    std::array ratings = {
        rate(data.speed, data.upgradeSpeed, motorbike.upgradeSpeedLevel, &PerformanceData::speed, UI_Shop::MAX_SPEED),
        rate(data.torque, data.upgradeTorque, motorbike.upgradeTorqueLevel, &PerformanceData::torque,
             UI_Shop::MAX_TORQUE),
        rate(data.curve, data.upgradeCurve, motorbike.upgradeCurveLevel, &PerformanceData::curve, UI_Shop::MAX_CURVE,
             UI_Shop::SHOW_CURVE_DIV),
        rate(data.brake, data.upgradeBrake, motorbike.upgradeBrakeLevel, &PerformanceData::brake, UI_Shop::MAX_BRAKE),
    };
    ratings[SPEED].mile = GameSetting::instance().speedUnit == SpeedUnit::MPH;
    return ratings;
}

std::string MotorbikeRating::PartsText(const MotorbikeData& data, const std::string& separator) {
    const std::string frontTire = Localization::Get("Front Tire") + " " + data.frontTireType;
    const std::string rearTire = Localization::Get("Rear Tire") + " " + data.rearTireType;
    return data.engineType + separator + frontTire + separator + rearTire;
}

// Each bar includes the shares below it: base 100, upgrade 20 and item 10 of a maximum of 200 give
// 0.5, 0.6 and 0.65.
void MotorbikeRating::ShowBars(Slider& itemBar, Slider& upgradeBar, Slider& baseBar) const {
    itemBar.setValue((base + upgrade + item) / maximum);
    upgradeBar.setValue((base + upgrade) / maximum);
    baseBar.setValue(base / maximum);
}

std::string MotorbikeRating::itemText() const {
    // The sign is written apart from the absolute value, so that a gain shows its plus and zero
    // shows none.
    const char* sign = item > 0 ? "+" : item < 0 ? "-" : "";
    return fmt::format("({}{}) {}", sign, Text(std::abs(item)), totalText());
}

std::string MotorbikeRating::Text(float value) const {
    return SingleTool::ToStringN_(mile ? GameEnvironment::fkm_to_mile(value) : value);
}

}  // namespace vantrel
