#include "foundation/tools/Linkers.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void GameObjectLinker::Describe(Fields& fields) {
    fields.Add("gameObjects", gameObjects);
}

void MonoBehaviourLinker::Describe(Fields& fields) {
    fields.Add("monoBehaviours", monoBehaviours);
}

}  // namespace vantrel
