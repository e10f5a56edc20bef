#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Marks an object that is in a scene only to help with setting it up.
class SetupEnviroment : public Component {};

}  // namespace vantrel
