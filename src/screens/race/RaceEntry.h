// What a first start and a restart have in common: the price of a race, and who may leave the riding to the computer.
#pragma once

#include "data/tables/RaceData.h"

namespace vantrel::RaceEntry {

/// False after telling the player, who is then led to the helmet offers.
bool HasHelmetsFor(const RaceData& raceData);
/// Spends the helmets, and a world record's try of the day, in one write.
void Pay(RaceType raceType, const RaceData& raceData);
/// The chosen race is a practice, or a campaign race that has been won before.
bool OffersAutomaticDriving();

}  // namespace vantrel::RaceEntry
