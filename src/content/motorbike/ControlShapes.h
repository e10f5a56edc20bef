#pragma once

// The parts that follow from a design's steering and cockpit. They are in the model's space, tagged with their coats.

#include "content/motorbike/MotorbikeDesign.h"

namespace vantrel::ControlShapes {

/// The legs, axle, lower clamp and brake calipers.
Shape Fork(const MotorbikeDesign& design, Detail detail);
/// The top clamp, bars, grips, levers and any mirrors on the bars.
Shape Handlebar(const MotorbikeDesign& design, Detail detail);
/// The pegs with their pedals.
Shape Footrests(const MotorbikeDesign& design, Detail detail);

}  // namespace vantrel::ControlShapes
