#pragma once

// The turning parts of a wheel, about the origin with the axle along x.

#include "content/motorbike/MotorbikeDesign.h"

namespace vantrel::WheelShapes {

/// Rim, spokes, hub and brake discs, tagged with their coats.
Shape Wheel(const WheelDesign& wheel, Detail detail);

/// The texture's u runs twice round the tire, and v across it from the left bead to the right.
Shape Tire(const WheelDesign& wheel, Detail detail);

/// A skin just over the tread, for the dirt that it picks up.
Shape Dirt(const WheelDesign& wheel);

/// Metres from the wheel's centre plane to a brake disc.
float DiscOffset(const WheelDesign& wheel);

}  // namespace vantrel::WheelShapes
