#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"

namespace vantrel {

void RegisterWidgets(Registry& registry) {
    registry.Add<>();
}

}  // namespace vantrel
