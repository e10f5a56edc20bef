#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"

namespace vantrel {

void RegisterData(Registry& registry) {
    registry.Add<>();
}

}  // namespace vantrel
