#pragma once

// Rides the player's motorbike as a fair human would: along the middle lane, with nothing but the arrow keys, which he
// changes ten times a second.

#include "app/TrialRace.h"

namespace vantrel {

namespace KeyRider {

constexpr int FRAMES_PER_LOOK = 6;

/// Looks at the road, and holds the keys that it asks for.
void Look(const InGameManager& race);
void LetGo();

}  // namespace KeyRider

/// To the end of the race.
void RideByKeys(TrialRace& race);

}  // namespace vantrel
