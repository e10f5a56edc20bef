#pragma once

// One of the two states of a brake light, dark or lit. The motorbike shows one and hides the other.

#include "race/effects/RendererSwitch.h"

namespace vantrel {

class BrakeLightController : public RendererSwitch {};

}  // namespace vantrel
