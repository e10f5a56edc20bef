/*
 * Feeds one block of quads in the mesh that TireSkidManager shares out. Created reserves the
 * block; each AddSkid stretches the newest quad to the present spot and starts another once space
 * is covered. StartQuad wraps round to the oldest quad when the block is full.
 */
#include "race/effects/TireSkidController.h"

#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "race/RaceMath.h"
#include "race/effects/TireSkidManager.h"

namespace vantrel {

void TireSkidController::Describe(Fields& fields) {
    fields.Optional("source", source);
    fields.Add("rightOffset", rightOffset);
    fields.Add("width", width);
    fields.Add("space", space);
    fields.Add("autoDestroyTime", autoDestroyTime);
    fields.Add("checkAutoDestroyPeriod", checkAutoDestroyPeriod);
}

void TireSkidController::Created() {
    TireSkidManager* manager = TireSkidManager::instance();
    // Without a manager or a free block _tireSkidManager stays null, and AddSkid then returns at
    // once.
    if (!manager) return;
    const int firstQuad = manager->NewPolyIndex();
    if (firstQuad >= TireSkidManager::POLY_MAX_COUNT) return;
    _tireSkidManager = manager;
    _baseVerticeIndex = _verticeIndex = firstQuad * TireSkidManager::POLY_VERTEX_COUNT;
}

void TireSkidController::AddSkid() {
    if (!_tireSkidManager || !source) return;
    _tireSkidManager->Refresh();

    const Vector3 sideways = FlatDirection(source->right());
    Vector3 centre = source->position() + sideways * rightOffset;
    centre.y += GameEnvironment::instance().shadowHeight;
    const Vector3 left = centre - sideways * width;
    const Vector3 right = centre + sideways * width;

    if (!_first) {
        // The two vertices before _verticeIndex are the newest quad's far edge. Just after a wrap
        // they would lie outside this strip's block, so nothing is moved.
        if (_polyIndex > 0) {
            _tireSkidManager->vertices[_verticeIndex - 2] = left;
            _tireSkidManager->vertices[_verticeIndex - 1] = right;
        }
        if (glm::distance(centre, _beforePosition) < space) return;
    }
    _first = false;
    _beforePosition = centre;
    StartQuad(left, right);
}

void TireSkidController::StartQuad(const Vector3& left, const Vector3& right) {
    // Both edges start on the same spot, so the quad has no length until AddSkid moves its second
    // edge.
    for (const Vector3& corner : {left, right, left, right}) _tireSkidManager->vertices[_verticeIndex++] = corner;
    if (++_polyIndex < TireSkidManager::POLY_BLOCK_COUNT) return;
    _polyIndex = 0;
    _verticeIndex = _baseVerticeIndex;
}

}  // namespace vantrel
