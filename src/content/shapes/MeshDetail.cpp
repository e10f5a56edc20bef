/*
 * Picks a level each frame from the distance to the shared target and swaps meshes only when that
 * level changes.
 */
#include "content/shapes/MeshDetail.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "foundation/tools/DistanceLOD.h"

namespace vantrel {

void MeshDetail::Describe(Fields& fields) {
    fields.Add("meshes", meshes);
}

void MeshDetail::EveryFrame() {
    const int level = WantedLevel();
    // Starting at -1, `_level` differs from any wanted level, so the first frame sets a mesh.
    if (level == _level) return;
    _level = level;
    if (auto* rigid = GetComponent<MeshRenderer>()) rigid->mesh = meshes[level];
    if (auto* skinned = GetComponent<SkinnedMeshRenderer>()) skinned->mesh = meshes[level];
}

int MeshDetail::WantedLevel() const {
    if (!DistanceLOD::target) return 0;
    const float distance = glm::distance(DistanceLOD::target->position(), transform().position());
    int level = 0;
    // A `beginLevel` of 1 skips level 0 even close up; beyond the last distance checked, the
    // coarsest level stays.
    while (level < Detail::LEVELS - 1 && (level < DistanceLOD::beginLevel || distance > Detail::DISTANCES[level]))
        ++level;
    return level;
}

}  // namespace vantrel
