#pragma once

#include "app/TrialRace.h"

namespace vantrel {

/// Rides the player's motorbike to the end of the race as a fair human would: along the middle lane, with nothing but
/// the arrow keys, which he changes ten times a second.
void RideByKeys(TrialRace& race);

}  // namespace vantrel
