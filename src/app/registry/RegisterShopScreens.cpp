#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"

namespace vantrel {

void RegisterShopScreens(Registry& registry) {
    registry.Add<>();
}

}  // namespace vantrel
