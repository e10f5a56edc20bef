// Keeps a label at a mileage in the player's unit, and rewrites it only when the mileage or the unit has changed.
#pragma once

#include "data/tables/LocalizeData.h"

namespace vantrel {

class Label;

class MileageText {
public:
    void Refresh(Label& label, int metres);

private:
    SpeedUnit _speedUnit = SpeedUnit::KPH;
    int _localizeMileage = -1;
};

}  // namespace vantrel
