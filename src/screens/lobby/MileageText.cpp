/*
 * Converts the mileage to a whole number in the player's unit, which together with that unit
 * decides whether the text is built again.
 */
#include "screens/lobby/MileageText.h"

#include "data/GameEnvironment.h"
#include "data/GameSetting.h"
#include "engine/widgets/Label.h"

namespace vantrel {

void MileageText::Refresh(Label& label, int metres) {
    constexpr double METRES_PER_KM = 1000;
    const SpeedUnit unit = GameSetting::instance().speedUnit;
    const int mileage = unit == SpeedUnit::MPH ? static_cast<int>(GameEnvironment::km_to_mile(metres)) : metres;
    // The label is not compared, so each label needs its own MileageText.
    if (unit == _speedUnit && mileage == _localizeMileage) return;
    _speedUnit = unit;
    _localizeMileage = mileage;
    label.setText(GameEnvironment::ToLocalizeDistanceString(metres, METRES_PER_KM, true));
}

}  // namespace vantrel
