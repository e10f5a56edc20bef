#include "app/registry/Floors.h"

#include "engine/assets/Registry.h"
#include "foundation/tools/Linkers.h"
#include "foundation/tools/TransformHelper.h"

namespace vantrel {

void RegisterFoundation(Registry& registry) {
    registry.Add<GameObjectLinker, MonoBehaviourLinker, TransformHelper>();
}

}  // namespace vantrel
